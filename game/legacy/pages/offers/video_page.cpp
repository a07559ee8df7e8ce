/*
 * Runs a page's video button: hidden at first, shown or hidden by RefreshAD, and handing m_Reward
 * to the video on a click.
 */
#include "game/legacy/pages/offers/video_page.h"

void VideoPage::BindVideoButton(std::string_view path, engine::Delegate<> reward) {
    m_Reward = std::move(reward);
    m_VideoBtn = RegistBtnAndClick(path, &VideoPage::OnVideoClick);
    m_VideoBtn->GetNode().SetActive(false);
    // Comes last, since RefreshAD needs m_VideoBtn to be set.
    VideoOffer::WhenLoaded({this, &VideoPage::RefreshAD});
}

void VideoPage::OnVideoClick() {
    if (!m_Video.Play(m_Reward)) RefreshAD();
}

void VideoPage::Hide() {
    UIPage::Hide();
    m_Video.Withdraw();
}
