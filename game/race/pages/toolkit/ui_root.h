#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/render/camera.h"

/// The camera, the four canvases and the event system of the pages. It is apart from the forms of
/// the garage, is drawn over them, and survives scene loads.
class UIRoot final : public engine::Component {
public:
    /// The first call builds it.
    static UIRoot& Instance();

    /// Switches the event system and, with it, every canvas but the fixed one.
    void EnableEventSystem(bool enable);
    void EnableOtherRoot(bool enable);

    /// Switches the whole root: on at once, off a moment later.
    void EnableUICamera(bool enable);

    engine::Ref<engine::Node> root;
    // The canvases, from the bottom up.
    engine::Ref<engine::Node> normalRoot, fixedRoot, popupRoot, maskRoot;
    engine::Ref<engine::Camera> uiCamera;

private:
    static void InitRoot();
    engine::Node& CreateSubCanvasForRoot(std::string name, int sort) const;

    static engine::Ref<UIRoot>& m_Instance;

    engine::Ref<engine::EventSystem> m_Sys;
};
