/*
 * Keeps the race camera at a fixed offset from a target and looks after its background, preset
 * views and win animation. InitCamera measures the offset from where both stand at that moment, so
 * a preset view has to be set before it; afterwards FollowTarget would overwrite the position. The
 * class has no update of its own and moves along only when FollowTarget is called.
 */
#include "game/legacy/stage/game_camera_manager.h"

#include "engine/base/describe.h"
#include "engine/base/random.h"
#include "engine/render/fog.h"
#include "framework/presentation/ui/ui_mod.h"

using namespace engine;

namespace GameElement {
namespace {

constexpr int kTutorialBackground = 3;

// Clearing only depth leaves the colours already drawn in place, which a sky clear would paint
// over. Without the UI module or its camera nothing changes.
void SetFormsClearMode(ClearMode mode) {
    if (Camera* camera = Bastrel::Mod::UI ? Bastrel::Mod::UI->UICamera() : nullptr)
        camera->clearMode = mode;
}

}  // namespace

ENGINE_TYPE(GameCameraManager, Component, ViewTemplates, Backgrounds, WinAnim);

void GameCameraManager::OnCreate() {
    Instance = this;
    SaveAnimPose();
}

void GameCameraManager::OnEnable() { SetFormsClearMode(ClearMode::Depth); }
void GameCameraManager::OnDisable() { SetFormsClearMode(ClearMode::Sky); }

void GameCameraManager::InitCamera(Camera* camera, Node& targetTrans, int trackIndex) {
    mainCamera = camera;
    followTrans = targetTrans;
    followDeltaPos = GetTransform().Position() - targetTrans.transform.Position();
    // At least 1, because a remainder by 0 is undefined. With 4 backgrounds a draw of 57 picks 57
    // % 4 = 1; with none, ShowBackByIndex turns index 0 down.
    const int choices = std::max(static_cast<int>(Backgrounds.size()), 1);
    ShowBackByIndex(trackIndex <= 0 ? kTutorialBackground : Random::Shared().Next(100) % choices);
    // ResetCamera returns to the pose saved last, so this must not run while the win clip has
    // moved the node.
    SaveAnimPose();
}

void GameCameraManager::FollowTarget() {
    if (followTrans) GetTransform().SetPosition(followTrans->transform.Position() + followDeltaPos);
}

void GameCameraManager::ShowBackByIndex(int index) {
    // A background that goes takes the fog with it, so the one that comes is last.
    for (const auto& background : Backgrounds) background->SetActive(false);
    if (index < 0 || index >= std::ssize(Backgrounds)) return;
    Backgrounds[index]->SetActive(true);
    if (mainCamera) mainCamera->backgroundColor = Fog::color;
}

void GameCameraManager::SetViewByIndex(int index) {
    if (index < 0 || index >= std::ssize(ViewTemplates)) return;
    GetTransform().SetPosition(ViewTemplates[index]->transform.Position());
    GetTransform().SetRotation(ViewTemplates[index]->transform.Rotation());
}

void GameCameraManager::OnGameWin() {
    if (WinAnim) WinAnim->Play();
}

void GameCameraManager::ResetCamera() {
    if (!WinAnim) return;
    // Stopped first, so that the clip does not move the node again after its pose is restored.
    WinAnim->Stop();
    WinAnim->GetTransform().SetLocalPosition(animPos);
    WinAnim->GetTransform().SetLocalRotation(animQuat);
}

void GameCameraManager::SaveAnimPose() {
    if (!WinAnim) return;
    animPos = WinAnim->GetTransform().LocalPosition();
    animQuat = WinAnim->GetTransform().LocalRotation();
}

}  // namespace GameElement
