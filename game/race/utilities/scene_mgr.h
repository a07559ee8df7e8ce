#pragma once

#include <functional>
#include <string>

#include "engine/base/statics.h"
#include "engine/scene/component.h"

/// Changes scenes past the framework. To outlive a change, its node must be kept across scenes.
class SceneMgr final : public engine::Component {
public:
    static inline auto& Inst = engine::GameStatic<engine::Ref<SceneMgr>>();

    /// In place of the open scenes. Until it is done, `progress` hears from 0 to 1 once a frame.
    void LoadSceneAsync(std::string sceneName, std::function<void()> callback = {},
                        std::function<void(float)> progress = {});

    static std::string CurAcitveSceneName();
    static void RemoveScene(std::string_view sceneNmae);

private:
    void OnCreate() override { Inst = this; }

    static engine::Routine ILoadSceneAsync(std::string sceneName, std::function<void()> callback,
                                           std::function<void(float)> progress);
};
