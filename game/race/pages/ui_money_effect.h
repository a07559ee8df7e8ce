#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "framework/core/singleton.h"
#include "game/race/pages/toolkit/ui_page.h"

enum class MoneyType { Diamond, Money };

/// Bursts coins or diamonds from the middle of the screen and flies them to a target one by one.
/// It raises "MoneyEffectPlayUpdate" as each arrives, then "MoneyEffectPlayComplete", and closes.
class UIMoneyEffect final : public UIPage {
public:
    /// The page data.
    struct Request {
        engine::Vec2 target{};  ///< In the world.
        MoneyType type = MoneyType::Diamond;
    };

    UIMoneyEffect();

    void OnLoad(engine::Node& go) override;
    void Active() override;
    void Refresh() override;

private:
    struct MoneyEffectData {
        engine::Ref<engine::Node> Trans;
        engine::Ref<engine::Image> m_Icon;
    };

    void registerCompents();
    engine::Node* LoadArrivalEffect(std::string_view effectName) const;
    void StartTweenMoney();
    engine::Routine PlayMoneyAnimation();
    void FlyMoneyEffect(int index);
    void OnArrived();
    engine::Routine PlayCompleteEffect();

    engine::Ref<engine::Node> m_MoneyEffectTrans;
    std::vector<MoneyEffectData> m_MoneyEffectChildList;
    engine::Ref<engine::Animator> m_Animator;
    int m_MaxCount = 0;
    int m_CurPlayCount = 0;  ///< Arrivals so far.
    engine::Vec2 m_TargetPosition{};
    MoneyType m_MoneyType = MoneyType::Diamond;
    float intervalTime = 0, moveTime = 0, money_delay_time = 0;
    engine::Ref<engine::Node> m_MoneyEffectObj, m_DiamondEffectObj;
    engine::Vec3 scale{0.5f};  ///< Of an icon in flight.
};

class MoneyEffectMgr final : public Singleton<MoneyEffectMgr> {
public:
    static MoneyEffectMgr& GetInstance() { return Instance(); }

    /// Starts no second fly-in while one is running.
    void ShowMoneyEffect(engine::Vec2 targetPos, MoneyType type);
    void CloseMoneyEffect();
};
