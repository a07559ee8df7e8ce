#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/text.h"

namespace engine {

/// One line of text to type in. A press starts the editing; Enter or a press elsewhere ends it,
/// and Escape does so with the text as it was.
class InputField final : public Control, public SelectHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    InputField() { sinks = false; }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnUpdateSelected(InputSource& input) override;
    void OnDeselect() override { EndEditing(); }

    Signal<const std::string&> onEndEdit;
    Ref<Text> label;  ///< Shows it. By default the first text on its node or below.
    int limit = 32;   ///< The most characters that can be typed.

private:
    void OnCreate() override;
    void OnDisable() override;
    void Edit(std::string_view typed);
    void EndEditing();
    void Show(std::string_view composition = {});

    std::string m_Text;
    std::string m_TextBefore;
    size_t m_Caret = 0;
    bool m_Editing = false;
    double m_CaretMovedAt = 0;
};

}  // namespace engine
