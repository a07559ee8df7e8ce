#pragma once

#include "engine/canvas/graphics/text.h"
#include "engine/scene/node.h"

/// The panel of the debug scene. It keeps one level scene loaded beside its own, sets the options
/// of that scene's race, and starts and resets it. Both scenes go on the way back to the garage.
class GMController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GMController>& type);

    /// Knows its buttons: OnClickMusic, OnClickLevelEasy, OnClickPlay and so on.
    bool OnMessage(std::string_view method, std::string_view argument) override;

    bool IfMusicOn = true;
    int CameraView = 0;      ///< From 0 to 2.
    bool IfShowLine = true;  ///< Only its label shows it.
    bool IfMultiPlayer = true;
    bool IfAutoPlay = false;
    std::string CurrentScene = "Fengtian86";

private:
    void OnStart() override;
    void OnClickPlay();
    void OnClickReset();
    void Leave();

    engine::Routine LoadLevel(std::string scene);
    engine::Routine RefreshUI();
    void ApplyOptions() const;
    void ShowSettings(bool shown);

    engine::Ref<engine::Text> MusicTxt, CameraTxt, LineTxt, MultiTxt, AutoPlayTxt;
    std::vector<engine::Ref<engine::Node>> SettingBtns;  ///< Hidden during a race.
    engine::Ref<engine::Node> ResetBtn;
    bool m_Loading = false;
};
