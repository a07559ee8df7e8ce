#pragma once

/// The game's forms: the row ids of UIForms_uiformTable.
enum class UIFormId {
    Undefined,
    LoadingForm,
    MenuForm,
    ShopForm,
    LevelUpgradeForm,
    FreeUpgradeCarForm,
    AirdropForm,
    OffLineRewardForm,
    SignForm,
    SpeedUpForm,
    SelectCarForm,
    LotteryForm,
    RewardForm,
    DiamondToGoldForm,
    CarUpgradeForm,
    StartGameForm,
    GameResultForm,
    DailyTaskForm,
    MenuTaskForm,
};
