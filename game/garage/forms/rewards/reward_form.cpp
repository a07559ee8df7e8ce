/*
 * Runs the video side of the reward dialogs and the claim that ends a doubled reward. OfferVideo
 * stores a pair of buttons and listens for loaded ads, and RefreshAD then keeps one of the two
 * visible. In DoubledRewardForm, the plain button and the video both end in Claim, which lets the
 * derived class pay and then closes the form.
 */
#include "game/garage/forms/rewards/reward_form.h"

#include "engine/base/describe.h"
#include "platform/ads/ad.h"

ENGINE_TYPE(RewardForm, CanvasForm, m_Dialog);
ENGINE_TYPE(DoubledRewardForm, RewardForm, m_BtnGetReward, m_BtnGetDouble, m_BtnGetDoubleDis);

void WatchVideo(engine::Delegate<> reward) {
    AD::Instance().ShowRewardVideo([reward = std::move(reward)](ADStatus status) {
        // Any other status drops the reward without a word to the caller.
        if (status == ADStatus::RewardeVideoRewarded) reward();
    });
}

void RewardForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    m_Open = true;
}

void RewardForm::OnClose(const std::any& userData) {
    CanvasForm::OnClose(userData);
    m_Open = false;
    if (auto ads = TLMAdmobManager::Instance())
        ads->TLMAdmobRewardVideoOnAdLoaded.Disconnect(this, &RewardForm::OnAdLoaded);
}

void RewardForm::OfferVideo(engine::Node& button, engine::Node& twin) {
    // Stored before RefreshAD runs, since it works on these two fields, as does each later
    // ad-loaded signal.
    m_VideoButton = button;
    m_VideoTwin = twin;
    TLMAdmobManager::Instance()->TLMAdmobRewardVideoOnAdLoaded.Connect(this,
                                                                       &RewardForm::OnAdLoaded);
    RefreshAD();
}

void RewardForm::ShowVideo(engine::Delegate<> reward) {
    WatchVideo(std::move(reward));
    RefreshAD();
}

void RewardForm::RefreshAD() {
    const bool ready = AD::Instance().RewardVideoCanShow();
    m_VideoButton->SetActive(ready);
    m_VideoTwin->SetActive(!ready);
}

void DoubledRewardForm::OnOpen(const std::any& userData) {
    RewardForm::OnOpen(userData);
    Wire(*m_BtnGetReward, &DoubledRewardForm::OnGetClick);
    Wire(*m_BtnGetDouble, &DoubledRewardForm::ADClickHandler);
    OfferVideo(*m_BtnGetDouble, *m_BtnGetDoubleDis);
}

void DoubledRewardForm::ADClickHandler() {
    ShowVideo({this, [this] { Claim(true); }});
}

void DoubledRewardForm::Claim(bool ifdouble) {
    // A video started before the plain claim may pay out after it; by then OnClose has cleared the
    // flag, and this stops a second payment.
    if (!IsOpen()) return;
    GetReward(ifdouble);
    Close();
}
