#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "game/race/pages/toolkit/ui_page.h"

/// A toast that slides up, stays a second and vanishes. TipsMgr shows it.
class UITips final : public UIPage {
public:
    /// The page data.
    struct Tip {
        std::string key;
        std::vector<std::string> arguments;
    };

    static constexpr float StartH = 230, EndH = 357;

    UITips();

    void OnLoad(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;
    void HideTips() { Close(); }

private:
    engine::Ref<engine::Text> m_ContentText;
    engine::Ref<engine::Node> m_BgGameTrans;
    engine::Tween m_FinishTween;
};

class TipsMgr final : public Singleton<TipsMgr> {
public:
    static TipsMgr& GetInstance() { return Instance(); }

    /// Shows the translation of `content`, unless another toast is showing.
    void ShowTips(std::string content, std::vector<std::string> arguments = {});

    bool IsPlayTween = false;  ///< A toast is showing.
};
