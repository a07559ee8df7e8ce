/*
 * Settles the finished race as the form opens, lays the form out as won or lost from that result,
 * and pays out through whichever button leaves first. The plain buttons and the reward of the
 * video all end in ClaimAndLeave, whose single success decides who closes the form. The double
 * button follows the state of the ad, which is looked at again when a win opens, after a click and
 * whenever an ad loads.
 */
#include "game/legacy/forms/game_result_form.h"

#include "engine/base/describe.h"
#include "game/garage/forms/rewards/reward_form.h"
#include "game/legacy/forms/race_texts.h"
#include "platform/ads/ad.h"
#include "platform/ads/ad_manager.h"

namespace {

constexpr int kFirstSeasonedLevel = 4;  ///< Before it: a beginner's tip, and no interstitials.
constexpr int kResultsPerInterstitial = 3;

}  // namespace

ENGINE_TYPE(GameResultForm, CanvasForm, LevelText, ResultText, RewardText, LoseTipsText,
            WinTipsText, BackText, BigTipsText, NormalAwardText, MultiAwardText, RewardImage,
            AdOKIcon, AdWaitIcon, LoseImage, BackBtn, NormalAwardBtn, MultiAwardBtn);

void GameResultForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    // Comes before RefreshUI and PaceInterstitial, which both read the result.
    m_Result = LevelResult::Settle();
    ifAdClick = false;
    Wire(BackBtn->GetNode(), &GameResultForm::OnMenuBtnClick);
    Wire(NormalAwardBtn->GetNode(), &GameResultForm::OnMenuBtnClick);
    Wire(MultiAwardBtn->GetNode(), &GameResultForm::OnAdClick);
    TLMAdmobManager::Instance()->TLMAdmobRewardVideoOnAdLoaded.Connect(this,
                                                                       &GameResultForm::OnAdLoaded);
    RefreshUI();
    if (m_Result.level >= kFirstSeasonedLevel) PaceInterstitial();
}

void GameResultForm::OnClose(const std::any& userData) {
    // Pairs with the Connect in OnOpen, so an ad that loads later no longer reaches a closed form.
    if (auto ads = TLMAdmobManager::Instance())
        ads->TLMAdmobRewardVideoOnAdLoaded.Disconnect(this, &GameResultForm::OnAdLoaded);
    CanvasForm::OnClose(userData);
}

void GameResultForm::RefreshUI() {
    const bool won = m_Result.won;
    const bool seasoned = m_Result.level >= kFirstSeasonedLevel;
    LevelText->text = Localized(RaceText::ResultLevel, m_Result.level);
    ResultText->text = Localized(won ? RaceText::Won : RaceText::Lost);
    WinTipsText->text = Localized(RaceText::GarageTip);
    // WinTipsText only lends its string here, as its own node is switched off below.
    LoseTipsText->text = seasoned ? WinTipsText->text : "";
    BigTipsText->text = won ? "" : Localized(seasoned ? RaceText::LostTip : RaceText::BeginnerTip);
    RewardText->text = Localized(RaceText::Reward, m_Result.reward);
    BackText->text = Localized(RaceText::Back);
    NormalAwardText->text = Localized(RaceText::Claim);
    MultiAwardText->text = Localized(RaceText::ClaimDouble);

    RewardImage->GetNode().SetActive(won);
    NormalAwardBtn->GetNode().SetActive(won);
    MultiAwardBtn->GetNode().SetActive(won);
    LoseImage->SetActive(!won);
    BackBtn->GetNode().SetActive(!won);
    LoseTipsText->GetNode().SetActive(!won);
    WinTipsText->GetNode().SetActive(false);
    if (won) RefreshAD();
}

void GameResultForm::RefreshAD() {
    // Once clicked, the button stays off for this result, even if another ad loads.
    const bool ready = !ifAdClick && AD::Instance().RewardVideoCanShow();
    MultiAwardBtn->interactable = ready;
    AdOKIcon->GetNode().SetActive(ready);
    AdWaitIcon->GetNode().SetActive(!ready);
}

void GameResultForm::PaceInterstitial() const {
    ++ShowTime;
    const auto ads = TLMAdmobManager::Instance();
    // At the 1st result the remainder is 1 too, so the first test skips it; the 4th gives 4 % 3 =
    // 1 and shows. If no ad is ready then, that turn is lost and the next is the 7th.
    if (ShowTime > 1 && ShowTime % kResultsPerInterstitial == 1 && ads->IsInterstitialReady())
        ads->ShowInterstitialAd(1, m_Result.level, m_Result.won ? 1 : 2, 0);
}

void GameResultForm::OnMenuBtnClick() {
    if (m_Result.ClaimAndLeave()) Close();
}

void GameResultForm::OnAdClick() {
    if (!MultiAwardBtn->interactable) return;
    ifAdClick = true;
    // Pays double only if the plain claim hasn't been made first; otherwise ClaimAndLeave returns
    // false and nothing is paid or closed.
    WatchVideo({this, [this] {
                    if (m_Result.ClaimAndLeave(2)) Close();
                }});
    RefreshAD();
}
