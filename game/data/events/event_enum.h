/*
 * Gives the event names that senders and listeners pass to EventManager, so that both sides use
 * the same text. The text itself is the key: two constants with equal text would share their
 * listeners. A name says nothing of the arguments that go with it, so the sender and its listeners
 * have to agree on their number, order and types. The compiler does not check that agreement; it
 * shows only when the event is triggered.
 */
#pragma once

#include <string_view>

/// The names of EventManager's events.
namespace EventEnum {

// Arguments are matched by exact type, without conversion. A trigger with the ints 10 and -3
// reaches a listener that takes two ints, passes over one that takes a single int, and throws
// std::bad_cast at one that takes an int and a float.
inline constexpr std::string_view CombinationCar = "CombinationCar";
inline constexpr std::string_view DestoryCar = "DestoryCar";
inline constexpr std::string_view ChangeCars = "ChangeCars";
inline constexpr std::string_view LockCars = "LockCars";
inline constexpr std::string_view DragCreateCar = "DragCreateCar";
inline constexpr std::string_view SelectCars = "SelectCars";
inline constexpr std::string_view CreateCar = "CreateCar";
inline constexpr std::string_view CreateBoxCar = "CreateBoxCar";
inline constexpr std::string_view RefreshBuyGunBtn = "RefreshBuyGunBtn";
/// Takes two Decimals: the money before, and the change.
inline constexpr std::string_view RefreshOwnMoneyText = "RefreshOwnMoneyText";
/// Takes two ints: the diamonds before, and the change.
inline constexpr std::string_view RefreshDiamondText = "RefreshDiamondText";
// No arguments are noted for the names from here on, so compare the Trigger calls with the
// listeners' parameters before changing either.
inline constexpr std::string_view RefreshDaiBiText = "RefreshDaiBiText";
inline constexpr std::string_view RoadFinish = "RoadFinish";
inline constexpr std::string_view RefreshEarnings = "RefreshEarnings";
inline constexpr std::string_view PlayEarningsTextUp = "PlayEarningsTextUp";
inline constexpr std::string_view RefreshShopOtherList = "RefreshShopOtherList";
inline constexpr std::string_view ChangeLevel = "ChangeLevel";
inline constexpr std::string_view RefreshTaskList = "RefreshTaskList";
inline constexpr std::string_view GetCar = "GetCar";
inline constexpr std::string_view StartSpeedUp = "StartSpeedUp";
inline constexpr std::string_view StopSpeedUp = "StopSpeedUp";
inline constexpr std::string_view BuyResult = "BuyResult";
inline constexpr std::string_view RefreshFreeGetCar = "RefreshFreeGetCar";
inline constexpr std::string_view ShowFreeBonusTime = "ShowFreeBonusTime";
inline constexpr std::string_view FreeBonusTime = "FreeBonusTime";
inline constexpr std::string_view CloseUIOfflineMoney = "CloseUIOfflineMoney";
inline constexpr std::string_view RefreshLineReward = "RefreshLineReward";
inline constexpr std::string_view OnBeginDrag = "OnBeginDrag";
inline constexpr std::string_view OnEndDrag = "OnEndDrag";
inline constexpr std::string_view RefreshSpinRedPoint = "RefreshSpinRedPoint";
inline constexpr std::string_view RefreshLoginRedPoint = "RefreshLoginRedPoint";
inline constexpr std::string_view RefreshShopRedPoint = "RefreshShopRedPoint";
inline constexpr std::string_view RefreshTaskRedPoint = "RefreshTaskRedPoint";
inline constexpr std::string_view Refresh_5_SpeedUp = "Refresh_5_SpeedUp";
inline constexpr std::string_view LoadSceneTimeOut = "LoadSceneTimeOut";
inline constexpr std::string_view SpinTimeComplete = "SpinTimeComplete";
inline constexpr std::string_view RefreshPlayerExp = "RefreshPlayerExp";
inline constexpr std::string_view RefreshCarList = "RefreshCarList";
inline constexpr std::string_view RefreshPlayerLevelUp = "RefreshPlayerLevelUp";
inline constexpr std::string_view RefreshShopCarList = "RefreshShopCarList";
inline constexpr std::string_view MoneyEffectPlayComplete = "MoneyEffectPlayComplete";
inline constexpr std::string_view MoneyEffectPlayUpdate = "MoneyEffectPlayUpdate";
inline constexpr std::string_view GetFeedBackReward = "GetFeedBackReward";
// Here the text differs from the constant's name. Code that spells the key out must use
// "RaceEndlessSkyColorTween", or its listener and the trigger end up under different keys.
inline constexpr std::string_view RaceEndlessSetSkyColor = "RaceEndlessSkyColorTween";
inline constexpr std::string_view RefreshEndlessNum = "RefreshEndlessNum";
inline constexpr std::string_view RefreshSignState = "RefreshSignState";

}  // namespace EventEnum
