#pragma once

#include <memory>

#include "framework/debugger/debugger_window.h"

namespace Bastrel {

/// A page that holds pages, by paths such as "Information/Input/Touch".
class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    virtual int WindowCount() const = 0;
    virtual IDebuggerWindow* SelectedWindow() const = 0;
    virtual std::vector<std::string> WindowNames() const = 0;

    /// Null when there is none.
    virtual IDebuggerWindow* GetWindow(std::string_view path) const = 0;

    /// Makes the groups on the way. Of two pages at one path the first stays.
    virtual void RegisterWindow(std::string_view path, std::shared_ptr<IDebuggerWindow> window) = 0;

    int SelectedIndex = 0;
};

class DebuggerWindowGroup final : public IDebuggerWindowGroup {
public:
    int WindowCount() const override { return static_cast<int>(_windows.size()); }
    IDebuggerWindow* SelectedWindow() const override;
    std::vector<std::string> WindowNames() const override { return _windowNames; }
    IDebuggerWindow* GetWindow(std::string_view path) const override;
    void RegisterWindow(std::string_view path, std::shared_ptr<IDebuggerWindow> window) override;

    /// Selects each name of the path in its group, as far as they exist, and tells no page.
    bool SelectWindow(std::string_view path);

    void OnExit() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw(engine::Gui&) override {}

private:
    IDebuggerWindow* InternalGetWindow(std::string_view name) const;
    bool InternalSelectWindow(std::string_view name);

    std::vector<std::shared_ptr<IDebuggerWindow>> _windows;
    std::vector<std::string> _windowNames;
};

}  // namespace Bastrel
