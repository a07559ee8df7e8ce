#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "engine/render/renderers/particle_system.h"
#include "game/garage/events.h"
#include "game/garage/forms/canvas_form.h"

enum class FormText;

/// The garage's screen, around the board. It stays open for the whole run; a race only hides it.
class MenuForm final : public CanvasForm {
public:
    enum class GiftType { Car, SpeedUp, Gold };

    static void Describe(engine::TypeBuilder<MenuForm>& type);

    // Amounts are given in decimal digits. Gold and diamonds are ignored while the form is hidden.

    void SetGameLevel(const std::string& level);
    void SetGoldCoin(const std::string& gold);
    void SetDiamond(const std::string& diamonds);
    /// Waits for the flying diamonds to arrive.
    engine::Routine DelaySetDiamond(std::string diamonds);

    void SetLevel(const std::string& level) { m_TxtLevel->text = level; }
    void SetExp(float share) { m_ImgExp->fill = engine::Clamp01(share); }
    void SetGoldCoinSpeed(const std::string& text) { m_TxtGoldCoinSpeed->text = text; }
    void SetSpeedUpBtn(const std::string& text) { m_TxtSpeedUpBtn->text = text; }
    void SetIncomeText(const std::string& text) { m_TxtBuff->text = text; }
    void SetBuyPrice(const std::string& text) { m_TxtBuyPrice->text = text; }
    void SetBuyIcon(const std::shared_ptr<engine::Sprite>& icon) { m_TxtBuyIcon->sprite = icon; }
    void SetBuyBtnState(bool enable);

    /// Lights the bin up while a car hangs over it.
    void SetRecycleLit(bool lit) { m_RecycleLight->SetActive(lit); }

    void PlayGiftAnim(const std::string& info, GiftType type);
    void PlayGoldAnim() { m_AnimGold->Trigger("Play"); }
    void PlayDiamondAnim() { m_AnimDiamond->Trigger("Play"); }
    void PlayCollectionDepotAnim() { m_AnimCollectionDepot->Trigger("Play"); }
    void PlayCarLevelUpEffect(bool play);

    void RefreshRedPoint();
    /// A daily task waits to be claimed, or a new day has begun.
    static bool CanShowTaskRedPoint();

    // The guide's overlays dim the screen, and lift what is to be touched above the dimming.

    void ShowGuideEnterLevel();
    void ShowGuideBuyCar();
    void ShowGuideMerge();
    void HideGuideEnterLevel();
    void HideGuideBuyCar();
    void HideGuideMerge();
    /// Ends the dimming, which the three above leave for the next step.
    void HideGuide() { m_GuideBg->SetActive(false); }

    engine::LayoutRect& GetMergeSpaceRectTransform() const { return *m_RectTranMergeSpace; }
    engine::Node& GetPreviewRootTransform() const { return *m_TranPreviewRoot; }
    engine::LayoutRect& GetRecycleTransform() const { return *m_TranDelete; }
    engine::LayoutRect& GetCenterTransform() const { return *m_TranCenter; }

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnEnable() override;

    void RefreshForm();
    void RefreshSpeedUp();
    engine::Routine OnCarLevelUp();

    void SpeedUpOnClickHandler();
    void GetCarOnClickHandler();
    void ShopOnClickHandler();
    void SettingsOnClickHandler() {}
    void SignOnClickHandler();
    void WheelOnClickHandler();
    void TimepopOnClickHandler();
    void TaskPopOnClick();
    void SelectCarOnClickHandler();
    void EnterLevelOnClickHandler();

    void OnLevelUpgrade(const LevelUpgradeEventArg& event);
    void OnExpAdd(const ExpAddEventArg& event);
    void OnCurrencyChange(const OnCurrencyChangeEventArg& event);
    void OnCarUpgrade(const OnCarShowEffectEventArgs& event);

    void ShowGuide(FormText hint, engine::Node& pointAt, std::string_view gesture);
    void PlaceGuide();
    void Lift(engine::Node& target);
    void LiftButton(engine::Node& button);
    void Lower(engine::Node& target);

    engine::Ref<engine::Node> m_BtnSpeedUp, m_BtnGetCar, m_BtnShop, m_BtnSettings, m_BtnSign,
        m_BtnWheel, m_BtnTimePop, m_BtnTaskPop, m_BtnSelectCar, m_BtnEnterLevel;
    engine::Ref<engine::Text> m_TxtTimeProp, m_TxtTask, m_TxtSign, m_TxtWhel, m_TxtStartGame,
        m_TxtShop;
    engine::Ref<engine::Node> TaskRedPoint;

    engine::Ref<engine::LayoutRect> m_RectTranMergeSpace, m_TranDelete, m_TranCenter;
    engine::Ref<engine::Node> m_TranPreviewRoot, m_RecycleLight;

    engine::Ref<engine::Text> m_TxtLevel, m_TxtGoldCoin, m_TxtDiamond, m_TxtGoldCoinSpeed,
        m_TxtBuff, m_TxtGameLevel, m_TxtSpeedUpBtn, m_TxtBuyPrice;
    engine::Ref<engine::Image> m_ImgExp, m_TxtBuyIcon, m_TxtBuyBgEnable, m_TxtBuyBgDisable;

    engine::Ref<engine::ClipPlayer> m_TxtAnim;
    engine::Ref<engine::Animator> m_AnimGold, m_AnimDiamond, m_AnimCollectionDepot, m_GiftAnim;
    engine::Ref<engine::Text> m_GiftText;
    engine::Ref<engine::Image> m_GiftIcon, m_GiftIconCar, m_GiftIconSpeedup, m_GiftIconGold;
    std::vector<engine::Ref<engine::ParticleSystem>> m_LevelUpParticles;

    engine::Ref<engine::Node> m_GuideBg;
    engine::Ref<engine::Animator> m_GuideAnim;
    engine::Ref<engine::Node> m_GuideHint;
    engine::Ref<engine::Text> m_TxtGuide;
    engine::Ref<engine::Image> TutorialCoverImage;
    engine::Ref<engine::Node> m_GuideTarget;  ///< What the hand points at.
    int cacheOrder = 0;                       ///< Of the last canvas before it was lifted.
};
