#pragma once

#include "engine/base/big_integer.h"
#include "engine/base/date_time.h"
#include "framework/core/component_singleton.h"
#include "game/data/player/prefs_utility.h"

struct OnGoldProduceCarEventArg;

/// Pays what the parked cars earn, while the game runs and while it does not.
class EconomyManager final : public ComponentSingleton<EconomyManager> {
public:
    /// Once, when the tables and the player's data are loaded. Takes the time away before this
    /// start into the reward on offer, which the board offers when it is up.
    void InitEconomy();

    void ApplyAddtionProductionUp(engine::BigInteger& gold) const;
    void ApplySpeedUpScaler(engine::BigInteger& gold) const;

    /// Works ProductionSpeed out from the board.
    engine::BigInteger UpdateCurrentProduceSpeed();

    /// After a long enough absence, offers the offline reward: opens the offline-reward form with
    /// the gold as its user data (an engine::BigInteger), or shows it grown on the one still open.
    /// The absence counts from when the player left, or from the end of the time already counted,
    /// if later: a clock put back and forward again pays no hour twice. A reward offered and not
    /// taken is offered again, with the time away since, up to a day in all.
    void CheckAndRewardOffLine();
    /// What the reward on offer is worth at the present income; nothing when none is on offer.
    std::optional<engine::BigInteger> OfferedOffLineReward() const;
    /// Takes the reward on offer, for the caller to pay in the same frame: what it is worth, once.
    /// Nothing when it was taken already, by another form that showed it.
    std::optional<engine::BigInteger> TakeOffLineReward();

    /// What an offer of the exchange table is worth at the present income.
    engine::BigInteger GetExchangeGold(int exchangeId) const;

    uint32_t GoldInterval = 0;           ///< Milliseconds between two payouts of one car.
    engine::BigInteger ProductionSpeed;  ///< Gold per second, without the speed-up.

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnGoldProduce(const OnGoldProduceCarEventArg& event);

    engine::BigInteger OfflineReward(PrefsUtility::OfferedTimeAway away) const;
};
