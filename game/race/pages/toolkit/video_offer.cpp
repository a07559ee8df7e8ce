/*
 * Play keeps the reward until the ad reports its status, and pays it out on RewardeVideoRewarded.
 */
#include "game/race/pages/toolkit/video_offer.h"

#include "platform/ads/ad.h"

bool VideoOffer::IsReady() { return AD::Instance().RewardVideoCanShow(); }

void VideoOffer::WhenLoaded(engine::Delegate<> refresh) {
    if (TLMAdmobManager* ads = TLMAdmobManager::Instance())
        ads->TLMAdmobRewardVideoOnAdLoaded.Connect(std::move(refresh));
}

bool VideoOffer::Play(engine::Delegate<> reward) {
    if (!IsReady()) return false;
    m_Reward = std::move(reward);
    const auto onStatus = [this](ADStatus status) {
        // Emptying m_Reward before the call keeps a repeated status from paying twice.
        if (status == ADStatus::RewardeVideoRewarded) std::exchange(m_Reward, nullptr)();
    };
    AD::Instance().ShowRewardVideo({this, onStatus});
    return true;
}
