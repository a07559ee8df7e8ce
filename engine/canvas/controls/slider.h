#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/image.h"

namespace engine {

/// A value from `min` at its left end to `max` at its right, set by the pointer or the arrow keys.
/// When it is not interactable it is a progress bar, and is not dimmed.
class Slider final : public Control, public DragHandler, public SelectHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return m_Value; }
    void SetValue(float value);  ///< Clamped to the range.

    void Apply(BranchPaint&) const override {}
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnUpdateSelected(InputSource& input) override;
    void OnFieldsChanged() override { ShowValue(); }

    Signal<float> onValueChanged;
    float min = 0;
    float max = 1;
    Ref<Image> bar;          ///< Filled up to the value.
    Ref<LayoutRect> handle;  ///< Anchored at the value.

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float m_Value = 0;
};

}  // namespace engine
