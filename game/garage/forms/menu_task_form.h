#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/data/player/records.h"
#include "game/garage/forms/canvas_form.h"
#include "game/garage/forms/daily_tasks.h"

/// Shows the four tasks of the day and pays for those that are done. Opening it begins a new day
/// when one is due.
class MenuTaskForm : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<MenuTaskForm>& type);

    void RefreshUI();

    /// Knows OnReturnBtnClick, and OnAwardBtnClick0 to OnAwardBtnClick3.
    bool OnMessage(std::string_view method, std::string_view argument) override;

    DailyTaskInfo CurrentDailyInfo;

protected:
    void OnOpen(const std::any& userData) override;
    virtual void OnReturnBtnClick() { Close(); }

    engine::Ref<engine::Text> TitleText, ReturnText;

private:
    void RefreshTask(DailyTasks::Task task);
    void OnAwardBtnClick(DailyTasks::Task task);
    int AwardOf(DailyTasks::Task task) const;
    bool CanClaim(DailyTasks::Task task) const;

    // By task.
    std::vector<engine::Ref<engine::Text>> DailyDesTexts, DailyAwardTexts, DailyProgressTexts;
    std::vector<engine::Ref<engine::Button>> DailyAwardBtns;
    std::vector<engine::Ref<engine::Image>> DailyProgressImages, DiamondIconImages,
        FinishIconImages;
};
