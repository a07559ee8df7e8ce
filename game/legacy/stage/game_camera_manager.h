#pragma once

#include "engine/animation/clip_player.h"
#include "engine/base/statics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace GameElement {

/// Carries the race's camera along with a car, without ever turning. While it runs, the forms are
/// drawn over that camera's picture.
class GameCameraManager final : public engine::Component {
public:
    static inline auto& Instance = engine::GameStatic<engine::Ref<GameCameraManager>>();

    static void Describe(engine::TypeBuilder<GameCameraManager>& type);

    /// From now on it keeps the offset that it has from `targetTrans`. Also picks a background:
    /// always the same one for the tutorial.
    void InitCamera(engine::Camera* camera, engine::Node& targetTrans, int trackIndex);
    void FollowTarget();
    void UpdateCamera() { FollowTarget(); }
    /// The sky takes the colour of that background's fog.
    void ShowBackByIndex(int index);
    /// Takes the place of that view, if there is one.
    void SetViewByIndex(int index);

    /// Plays the finish's camera move, and takes it back.
    void OnGameWin();
    void ResetCamera();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SaveAnimPose();

    std::vector<engine::Ref<engine::Node>> ViewTemplates, Backgrounds;
    engine::Ref<engine::ClipPlayer> WinAnim;  ///< Optional.

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Node> followTrans;
    engine::Vec3 followDeltaPos{};
    engine::Vec3 animPos{};
    engine::Quat animQuat = engine::kNoRotation;
};

}  // namespace GameElement
