#pragma once

#include "game/race/pages/toolkit/ui_page.h"
#include "game/race/pages/toolkit/video_offer.h"

/// A page with a video button that shows only while a video is ready.
class VideoPage : public UIPage {
public:
    void Hide() override;

protected:
    using UIPage::UIPage;

    /// For OnLoad. `reward` runs when a video has earned it, unless the page was closed first.
    void BindVideoButton(std::string_view path, engine::Delegate<> reward);
    void RefreshAD() { m_VideoBtn->GetNode().SetActive(VideoOffer::IsReady()); }

    engine::Ref<engine::Button> m_VideoBtn;

private:
    void OnVideoClick();

    VideoOffer m_Video;
    engine::Delegate<> m_Reward;
};
