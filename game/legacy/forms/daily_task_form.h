#pragma once

#include "game/garage/forms/menu_task_form.h"
#include "game/legacy/forms/level_result.h"

/// The daily tasks, in place of the result of the first level-scene races. Its return button pays
/// for a win and leads to the garage.
class DailyTaskForm final : public MenuTaskForm {
private:
    void OnOpen(const std::any& userData) override;
    void OnReturnBtnClick() override;

    LevelResult m_Result;
};
