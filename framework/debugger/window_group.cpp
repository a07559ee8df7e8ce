/*
 * Keeps debugger pages in a tree that is addressed by slash-separated paths. Lookup, selection and
 * registration take the first name off the path, handle it in this group and pass the rest to the
 * child group of that name. Enter, leave and tick go to the selected page, which may be a group
 * that forwards them in turn, whereas exit reaches every page held.
 */
#include "framework/debugger/window_group.h"

#include <utility>

#include "framework/core/log.h"
#include "framework/core/profiler.h"

namespace Bastrel {
namespace {

/// The first name and the rest. A slash at the very end belongs to the name.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // "Information/Input/Touch" gives "Information" and "Input/Touch"; "Input/" stays whole, with
    // an empty rest.
    const size_t slash = path.find('/');
    if (slash == path.npos || slash + 1 == path.size()) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

DebuggerWindowGroup* AsGroup(IDebuggerWindow* window) {
    return dynamic_cast<DebuggerWindowGroup*>(window);
}

}  // namespace

IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    // SelectedIndex is public and starts at 0 even in an empty group, so it is checked at each
    // use.
    return SelectedIndex >= 0 && SelectedIndex < WindowCount() ? _windows[SelectedIndex].get()
                                                               : nullptr;
}

IDebuggerWindow* DebuggerWindowGroup::InternalGetWindow(std::string_view name) const {
    const auto found = std::ranges::find(_windowNames, name);
    // Names and pages are parallel lists; the position of a name is the position of its page.
    return found == _windowNames.end() ? nullptr : _windows[found - _windowNames.begin()].get();
}

bool DebuggerWindowGroup::InternalSelectWindow(std::string_view name) {
    const auto found = std::ranges::find(_windowNames, name);
    // An unknown name leaves the selection as it was.
    if (found != _windowNames.end()) SelectedIndex = static_cast<int>(found - _windowNames.begin());
    return found != _windowNames.end();
}

IDebuggerWindow* DebuggerWindowGroup::GetWindow(std::string_view path) const {
    const auto [name, rest] = SplitPath(path);
    IDebuggerWindow* child = path.empty() ? nullptr : InternalGetWindow(name);
    if (rest.empty()) return child;
    // The cast gives null for a missing child as well as for a plain page, so a path that leads
    // through either finds nothing.
    return AsGroup(child) ? AsGroup(child)->GetWindow(rest) : nullptr;
}

bool DebuggerWindowGroup::SelectWindow(std::string_view path) {
    const auto [name, rest] = SplitPath(path);
    if (rest.empty()) return !path.empty() && InternalSelectWindow(name);
    DebuggerWindowGroup* group = AsGroup(InternalGetWindow(name));
    // This level is selected before the rest is tried, so a path that fails further down still
    // changes the selection here.
    return group && InternalSelectWindow(name) && group->SelectWindow(rest);
}

void DebuggerWindowGroup::RegisterWindow(std::string_view path,
                                         std::shared_ptr<IDebuggerWindow> window) {
    if (path.empty()) return;
    const auto [name, rest] = SplitPath(path);
    if (!InternalGetWindow(name)) {
        // The last name of the path takes the page itself, an earlier one a new group. Both lists
        // must grow together.
        _windows.push_back(rest.empty() ? window : std::make_shared<DebuggerWindowGroup>());
        _windowNames.emplace_back(name);
    }
    // If the last name was already taken, the new page is dropped here without a message.
    if (rest.empty()) return;
    DebuggerWindowGroup* group = AsGroup(InternalGetWindow(name));
    if (group) return group->RegisterWindow(rest, std::move(window));
    // Reached when a name on the way belongs to a plain page, which can't hold others.
    Log::Warning("Debugger window has been registered, can not create debugger window group.");
}

void DebuggerWindowGroup::OnExit() {
    for (const auto& window : std::exchange(_windows, {})) window->OnExit();
    _windowNames.clear();
}

void DebuggerWindowGroup::OnEnter() {
    if (IDebuggerWindow* selected = SelectedWindow()) selected->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
    if (IDebuggerWindow* selected = SelectedWindow()) selected->OnLeave();
}

void DebuggerWindowGroup::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("DebuggerMod.DebuggerWindowGroup.OnTick");
    if (IDebuggerWindow* selected = SelectedWindow())
        selected->OnTick(elapseSeconds, realElapseSeconds);
}

}  // namespace Bastrel
