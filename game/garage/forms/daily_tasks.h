#pragma once

// The rules of the daily tasks, which the task forms and the garage's red point share.

#include <algorithm>
#include <array>

struct DailyTaskInfo;

namespace DailyTasks {

enum Task { kPlay, kWin, kMerge, kTotal, kTaskCount };

/// By tier, then by task.
using Table = std::array<std::array<int, kTaskCount>, 4>;

inline constexpr Table TaskProgressConfig{
    {{5, 10, 20, 3}, {15, 15, 30, 3}, {25, 20, 50, 3}, {30, 20, 80, 3}}};

/// Diamonds.
inline constexpr Table TaskAwardConfig{{{2, 2, 2, 2}, {2, 2, 2, 2}, {3, 3, 3, 3}, {5, 5, 5, 5}}};

/// Whole periods of 24 hours since the first start; 0 when the clock was set before that.
int CurrentDay(const DailyTaskInfo& info);

/// Whether the clock has reached a day later than the one the tasks were recorded on. A clock set
/// back reads an earlier day, which is not a new one.
bool IsNewDay(const DailyTaskInfo& info);

/// On a new day, begins it: `info` is read again with nothing done and nothing claimed. Says
/// whether it did. An earlier day keeps the recorded one, its progress and its claims, so that a
/// clock set back and forward again neither wipes them nor pays them twice.
bool BeginNewDay(DailyTaskInfo& info);

constexpr int TierOf(int day) { return std::clamp(day, 0, 3); }

/// Towards the task's target on the day of `info`, and no further.
int Progress(const DailyTaskInfo& info, Task task);
int Target(const DailyTaskInfo& info, Task task);
bool IsDone(const DailyTaskInfo& info, Task task);
bool IsClaimed(const DailyTaskInfo& info, Task task);

}  // namespace DailyTasks
