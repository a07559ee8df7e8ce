#pragma once

#include <any>

#include "engine/scene/node.h"

namespace Bastrel {

class UIForm;

/// What a form does; the root of every form's template carries a subclass. The calls come in this
/// order: OnInit (a new instance only), OnDepthChanged and OnReveal as it is placed, OnOpen, then
/// any of the others, then OnCover and OnPause, OnClose, and at the next tick OnUnload.
class UIFormLogic : public engine::Component {
public:
    UIForm* GetUIForm() const;

    const std::string& Name() const { return GetNode().name; }
    void SetName(std::string name) { GetNode().name = std::move(name); }
    bool IsAvailable() const { return GetNode().IsActiveSelf(); }

    /// Null until the first OnInit.
    engine::Transform* CachedTransform = nullptr;

protected:
    friend class UIForm;

    /// An override calls this first.
    virtual void OnInit(const std::any& userData);
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnClose(const std::any& /*userData*/) {}

    /// A form above it pauses those it covers. The application's pause is OnPause(bool).
    virtual void OnPause() {}
    using Component::OnPause;
    virtual void OnResume() {}
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnTick(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void OnUnload() {}
};

}  // namespace Bastrel
