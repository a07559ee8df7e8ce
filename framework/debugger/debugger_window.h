#pragma once

#include <any>
#include <span>

#include "engine/base/format.h"
#include "engine/base/object.h"
#include "engine/gui/gui.h"

namespace Bastrel {

/// A page of the debugger.
class IDebuggerWindow : public engine::Object {
public:
    virtual void OnInit(std::span<const std::any> /*args*/) {}
    virtual void OnExit() {}

    /// It becomes, and stops being, the selected tab of its group.
    virtual void OnEnter() {}
    virtual void OnLeave() {}

    /// Both only while it is the page that shows.
    virtual void OnTick(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDraw(engine::Gui& gui) = 0;
};

/// A page that scrolls as a whole.
class ScrollableDebuggerWindowBase : public IDebuggerWindow {
public:
    static constexpr float TitleWidth = 240;
    static constexpr float ButtonHeight = 30;

    /// What a row shows when this machine or this engine has no such fact.
    static constexpr std::string_view Unavailable = "Unavailable";

    /// A row: a title and anything that has a text.
    struct Item {
        template <class T>
        Item(std::string_view itemTitle, const T& value)
            : title(itemTitle), content(engine::ToText(value)) {}
        Item(const char* itemTitle) : Item(itemTitle, Unavailable) {}

        std::string_view title;
        std::string content;
    };

    void OnDraw(engine::Gui& gui) final;

protected:
    virtual void OnDrawScrollableWindow(engine::Gui& gui) = 0;

    static void DrawItem(engine::Gui& gui, std::string_view title, std::string_view content);
    static void DrawItems(engine::Gui& gui, std::initializer_list<Item> items);

    /// A heading over a box.
    static void DrawSection(engine::Gui& gui, std::string_view heading,
                            const engine::Gui::Content& content);
    static void DrawSection(engine::Gui& gui, std::string_view heading,
                            std::initializer_list<Item> items);

private:
    engine::Vec2 _scrollPosition{};
};

}  // namespace Bastrel
