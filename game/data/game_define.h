#pragma once

#include <string_view>

/// The tuning values that live in code. Those of the garage are in a table: see CommonDataID.
/// Lengths are world units and times are seconds.
namespace GameDefine {

// The race.
inline constexpr float Race_Camera_Down_Offset = 4;
inline constexpr float Drift_Effect_Enable_Sin = 0.05f;
inline constexpr int Show_Schedules_Level = 15;
inline constexpr bool Use_Realtime_Schedules = true;
inline constexpr float Victory_Ani_Duration = 1.4f;
inline constexpr float Victory_Page_Duration = 2.4f;

// Its roads.
inline constexpr int RoadMax = 3000;  ///< The highest map level.
inline constexpr std::string_view NormalGridName = "lu01";
inline constexpr int Left_Normal_Grid_ResId = 1;
inline constexpr int None_Grid_ResId = 0;
inline constexpr int Edit_Grid_Gap = 0;
inline constexpr float FinalGridMinWidth = 20;
inline constexpr float FinalGridWidthRate = 1.5f;
inline constexpr float OriginLength = -14;

// The endless mode.
inline constexpr float Endless_High_Speed_Time = 5;
inline constexpr float Endless_Road_Lenght_Limit = 150;
inline constexpr float Endless_Road_Remove_Limit = 100;
inline constexpr float Endless_Sky_Switch_Duration = 3;
inline constexpr float Endless_Sky_Switch_Offset_Length = 0;

// The revive.
inline constexpr int Resurgence_Offset = 1;
inline constexpr int Resurgence_Right_Length = 72;
inline constexpr int Resurgence_Right_Width_Min = 8;
inline constexpr float Resurgence_Left_Length = 36;
inline constexpr int Resurgence_Start_Level = 15;  ///< The first map level that offers it.
inline constexpr int Resurgence_Start_Rate = 40;   ///< Percent of the road behind the car.

// The race's pages and its record of the player.
inline constexpr int ShowAdvLevel = 10000;  ///< The first map level with paced advertisements.
inline constexpr int BuySpeedDiamond = 3;
inline constexpr float SpeedUpTime = 150;
inline constexpr int SPIN_RECOVER_TIME = 8;
inline constexpr int SPIN_MaxTimes = 3;
inline constexpr int SPIN_MaxIntervalTimes = 28800;  ///< From one free spin to the next.
inline constexpr float FreeGetCarTime = 300;
inline constexpr float FreeBonusTime = 60;
inline constexpr int ShowFreeFounsTime = 30;
inline constexpr int BuyFreeFounsDiamond = 3;
inline constexpr int ShowUpLevelPanelNeedLv = 1;
inline constexpr int ShowNewCarEffectLevel = 5;
inline constexpr int ShowNewCarEffectTime = 30;
inline constexpr int FreeUpGradeCarDiamond = 3;
inline constexpr float FreeUpGradeGunTime = 300;
inline constexpr int FreeDropCarTime = 20;
inline constexpr int OfflineFreeDropCarNum = 6;
inline constexpr int MaxCarLevel = 50;
inline constexpr int ShowVipCellLevel = 6;
inline constexpr int RoleLevelMax = 30;

/// Whether any network leads to the internet.
bool isNetAvail();

}  // namespace GameDefine
