/*
 * Gives scrolling debugger pages their shared layout: OnDraw wraps the whole page in one scroll
 * view and calls the page's OnDrawScrollableWindow inside it, where the row and section helpers
 * can be used.
 */
#include "framework/debugger/debugger_window.h"

namespace Bastrel {

using engine::Gui;
using Page = ScrollableDebuggerWindowBase;

void Page::OnDraw(Gui& gui) {
    gui.ScrollView(_scrollPosition, Gui::kRest, [&] { OnDrawScrollableWindow(gui); });
}

void Page::DrawItem(Gui& gui, std::string_view title, std::string_view content) {
    // The title column has a fixed width, so the contents of successive rows line up.
    gui.Row({TitleWidth, Gui::kRest}, [&] {
        gui.Label(title);
        gui.Label(content);
    });
}

void Page::DrawItems(Gui& gui, std::initializer_list<Item> items) {
    for (const Item& item : items) DrawItem(gui, item.title, item.content);
}

void Page::DrawSection(Gui& gui, std::string_view heading, const Gui::Content& content) {
    gui.Label(heading);
    gui.Box(content);
}

void Page::DrawSection(Gui& gui, std::string_view heading, std::initializer_list<Item> items) {
    DrawSection(gui, heading, [&] { DrawItems(gui, items); });
}

}  // namespace Bastrel
