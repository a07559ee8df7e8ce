/*
 * Works out the day, the targets and the progress of the daily tasks from the recorded counts.
 * Nothing is kept here: callers hold the DailyTaskInfo, and BeginNewDay is what replaces it when
 * the day has changed.
 */
#include "game/garage/forms/daily_tasks.h"

#include "game/data/player/prefs_utility.h"

namespace DailyTasks {

int CurrentDay(const DailyTaskInfo& info) {
    return std::max((engine::DateTime::UtcNow() - info.DailyStart).Days(), 0);
}

bool IsNewDay(const DailyTaskInfo& info) { return CurrentDay(info) > info.DailyCount; }

bool BeginNewDay(DailyTaskInfo& info) {
    if (!IsNewDay(info)) return false;
    PrefsUtility::ResetDailyTask(CurrentDay(info));
    info = PrefsUtility::GetDailyTaskInfo();
    return true;
}

int Target(const DailyTaskInfo& info, Task task) {
    return TaskProgressConfig[TierOf(info.DailyCount)][task];
}

int Progress(const DailyTaskInfo& info, Task task) {
    // Counts the finished tasks, 0 to 3, and must return before the array below, which has no
    // entry for kTotal.
    if (task == kTotal) return IsDone(info, kPlay) + IsDone(info, kWin) + IsDone(info, kMerge);
    const int counts[] = {info.DailyPlayCount, info.DailyWinCount, info.DailyCombineCount};
    // The cap lets IsDone test for equality: on day 1 the target is 15 races, and 20 played count
    // as 15.
    return std::min(counts[task], Target(info, task));
}

bool IsDone(const DailyTaskInfo& info, Task task) {
    return Progress(info, task) == Target(info, task);
}

bool IsClaimed(const DailyTaskInfo& info, Task task) {
    const bool claimed[] = {info.IfPlayFinish, info.IfWinFinish, info.IfCombineFinish,
                            info.IfTotalFinish};
    return claimed[task];
}

}  // namespace DailyTasks
