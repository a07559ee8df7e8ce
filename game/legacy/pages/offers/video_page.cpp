#include "game/legacy/pages/offers/video_page.h"

void VideoPage::BindVideoButton(std::string_view path, engine::Delegate<> reward) {
    m_VideoBtn = RegistBtnAndClick(path, [this, reward](std::string_view) {
        if (!m_Video.Play(reward)) RefreshAD();
    });
    m_VideoBtn->GetNode().SetActive(false);
    VideoOffer::WhenLoaded({this, &VideoPage::RefreshAD});
}

void VideoPage::Hide() {
    UIPage::Hide();
    m_Video.Withdraw();
}
