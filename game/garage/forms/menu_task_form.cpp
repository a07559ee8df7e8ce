/*
 * Draws the day's tasks with their progress and awards, and pays diamonds when a finished one is
 * claimed. Opening loads the stored record, lets DailyTasks begin a new day on it, and then draws
 * one row for each entry of kTasks. Button taps arrive as message names, which OnMessage looks up
 * in the same table. The rows read CurrentDailyInfo, a working copy, so a claim has to change both
 * the copy and the storage.
 */
#include "game/garage/forms/menu_task_form.h"

#include "engine/base/describe.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/prefs_utility.h"
#include "game/garage/forms/form_texts.h"

using DailyTasks::Task;

namespace {

// Entries must stand in the order of the Task values, because the table is also indexed by task.
// Each pairs the flag in the record with the call that stores it.
const struct {
    Task task;
    std::string_view claimMessage;
    FormText description;
    bool DailyTaskInfo::*claimed;
    void (*storeClaim)();
} kTasks[] = {
    {Task::kPlay, "OnAwardBtnClick0", FormText::PlayTask, &DailyTaskInfo::IfPlayFinish,
     &PrefsUtility::SetDailyPlayGameFinish},
    {Task::kWin, "OnAwardBtnClick1", FormText::WinTask, &DailyTaskInfo::IfWinFinish,
     &PrefsUtility::SetDailyWinGameFinish},
    {Task::kMerge, "OnAwardBtnClick2", FormText::MergeTask, &DailyTaskInfo::IfCombineFinish,
     &PrefsUtility::SetDailyCombineFinish},
    {Task::kTotal, "OnAwardBtnClick3", FormText::TotalTask, &DailyTaskInfo::IfTotalFinish,
     &PrefsUtility::SetDailyTotalFinish},
};

}  // namespace

ENGINE_TYPE(MenuTaskForm, CanvasForm, TitleText, ReturnText, DailyDesTexts, DailyAwardTexts,
            DailyProgressTexts, DailyAwardBtns, DailyProgressImages, DiamondIconImages,
            FinishIconImages);

void MenuTaskForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    CurrentDailyInfo = PrefsUtility::GetDailyTaskInfo();
    // Only a later day is a new one: a clock set back must not wipe a day's progress and claims.
    DailyTasks::BeginNewDay(CurrentDailyInfo);
    RefreshUI();
}

void MenuTaskForm::RefreshUI() {
    // The total is worked out afresh and stored before the rows are drawn.
    CurrentDailyInfo.DailyTotalCount = DailyTasks::Progress(CurrentDailyInfo, Task::kTotal);
    PrefsUtility::SetDailyTotalCount(CurrentDailyInfo.DailyTotalCount);
    TitleText->text = Localized(FormText::Tasks);
    ReturnText->text = Localized(FormText::Return);
    for (const auto& entry : kTasks) RefreshTask(entry.task);
}

void MenuTaskForm::RefreshTask(Task task) {
    const int progress = DailyTasks::Progress(CurrentDailyInfo, task);
    const int target = DailyTasks::Target(CurrentDailyInfo, task);
    DailyDesTexts.at(task)->text = Localized(kTasks[task].description, target);
    DailyAwardTexts.at(task)->text = engine::Format("X {0}", AwardOf(task));
    DailyProgressTexts.at(task)->text = engine::Format("{0} / {1}", progress, target);
    // The casts keep the fraction: 3 of 4 fills 0.75, where whole numbers would give 0. The target
    // must not be zero.
    DailyProgressImages.at(task)->fill =
        engine::Clamp01(static_cast<float>(progress) / static_cast<float>(target));

    const bool claimed = DailyTasks::IsClaimed(CurrentDailyInfo, task);
    // Below the target the button is hidden; once done it can be pressed; once claimed it stays
    // visible but inactive, and the finish icon replaces the amount and the diamond.
    DailyAwardBtns.at(task)->GetNode().SetActive(progress >= target);
    DailyAwardBtns.at(task)->interactable = CanClaim(task);
    DailyAwardTexts.at(task)->GetNode().SetActive(!claimed);
    DiamondIconImages.at(task)->GetNode().SetActive(!claimed);
    FinishIconImages.at(task)->GetNode().SetActive(claimed);
}

// Returns true for a message it handled and false for an unknown name.
bool MenuTaskForm::OnMessage(std::string_view method, std::string_view) {
    if (method == "OnReturnBtnClick") {
        OnReturnBtnClick();
        return true;
    }
    for (const auto& entry : kTasks) {
        if (method != entry.claimMessage) continue;
        OnAwardBtnClick(entry.task);
        return true;
    }
    return false;
}

void MenuTaskForm::OnAwardBtnClick(Task task) {
    // Checked here as well as on the button, so a repeated message finds the flag set below and
    // pays nothing more.
    if (!CanClaim(task)) return;
    PlayerAssetsDataModule::Get().AddDiamond(AwardOf(task));
    CurrentDailyInfo.*kTasks[task].claimed = true;
    kTasks[task].storeClaim();
    RefreshTask(task);
    PlayUISound(UISoundId::kClick);
}

// The day count picks a tier, and the task picks the award within it.
int MenuTaskForm::AwardOf(Task task) const {
    return DailyTasks::TaskAwardConfig[DailyTasks::TierOf(CurrentDailyInfo.DailyCount)][task];
}

bool MenuTaskForm::CanClaim(Task task) const {
    return DailyTasks::IsDone(CurrentDailyInfo, task) &&
           !DailyTasks::IsClaimed(CurrentDailyInfo, task);
}
