/*
 * Builds one node tree on first use: a camera, four canvases that render through it, and an event
 * system. CreateSubCanvasForRoot gives each canvas the same setup, differing in name and sorting
 * order. The Enable methods then switch parts of the tree: EnableEventSystem the input and three
 * canvases, EnableUICamera the root node.
 */
#include "game/race/pages/toolkit/ui_root.h"

#include "engine/base/statics.h"
#include "framework/presentation/ui/ui_input.h"
#include "game/race/camera_mgr.h"
#include "game/race/pages/toolkit/qv_graphic_raycaster.h"

using namespace engine;

namespace {

constexpr const char* kSwitchOff = "DelayST";
constexpr float kSwitchOffDelay = 0.1f;

Node& CreateOnUILayer(std::string name, Node* parent) {
    Node& node = Node::Create(std::move(name), parent);
    // uiCamera renders this layer alone, so a node left on another would not be drawn.
    node.layer = Layers::kUI;
    return node;
}

}  // namespace

ENGINE_TYPE(UIRoot, Component);

Ref<UIRoot>& UIRoot::m_Instance = GameStatic<Ref<UIRoot>>();

UIRoot& UIRoot::Instance() {
    if (!m_Instance) InitRoot();
    return *m_Instance;
}

void UIRoot::InitRoot() {
    Node& top = CreateOnUILayer("UIRoot", nullptr);
    UIRoot& self = top.Add<UIRoot>();
    m_Instance = self;
    self.root = top;
    top.Add<LayoutRect>();

    Node& eye = CreateOnUILayer("UICamera", &top);
    eye.transform.SetLocalPosition({0, 0, -100});
    Camera& camera = eye.Add<Camera>();
    // Clears depth but not colour, so the pages are drawn over what earlier cameras rendered.
    camera.clearMode = ClearMode::Depth;
    camera.orthographic = true;
    camera.depth = 5;
    camera.nearClip = -50;
    camera.farClip = 200;
    camera.layers = LayerMask::Only(Layers::kUI);
    self.uiCamera = camera;

    // CreateSubCanvasForRoot reads root and uiCamera, so both are set by now. A higher sorting
    // order is drawn later, which puts the mask canvas on top.
    self.normalRoot = self.CreateSubCanvasForRoot("NormalRoot", 0);
    self.fixedRoot = self.CreateSubCanvasForRoot("FixedRoot", 10);
    self.popupRoot = self.CreateSubCanvasForRoot("PopupRoot", 20);
    self.maskRoot = self.CreateSubCanvasForRoot("MaskRoot", 30);

    Node& events = CreateOnUILayer("EventSystem", &top);
    self.m_Sys = events.Add<EventSystem>();
    // Behind the same switch as the garage, which the debugger's window turns off.
    events.Add<InputModule>().inputOverride = Bastrel::UIInputModule::UIInput;

    top.KeepAcrossScenes();
}

Node& UIRoot::CreateSubCanvasForRoot(std::string name, int sort) const {
    Node& node = CreateOnUILayer(std::move(name), root);
    LayoutRect::Of(node).Stretch();
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = sort;
    canvas.SetCamera(uiCamera);
    node.Add<QVGraphicRaycaster>();
    node.Add<CanvasScaler>();
    return node;
}

void UIRoot::EnableEventSystem(bool enable) {
    m_Sys->GetNode().SetActive(enable);
    EnableOtherRoot(enable);
}

void UIRoot::EnableOtherRoot(bool enable) {
    for (const auto& canvas : {normalRoot, popupRoot, maskRoot}) canvas->SetActive(enable);
}

void UIRoot::EnableUICamera(bool enable) {
    // Drops a switch-off that is still waiting: off and then on again within 0.1 s would otherwise
    // leave the root off.
    CancelCall(kSwitchOff);
    if (enable) return root->SetActive(true);
    if (CameraMgr::Inst) CameraMgr::Inst->ClearCameraTexture();
    CallLater(
        kSwitchOffDelay, [this] { root->SetActive(false); }, kSwitchOff);
}
