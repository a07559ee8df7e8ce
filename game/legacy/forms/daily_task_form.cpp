/*
 * Settles the race when the form opens, then lets the return button claim its reward and close the
 * form only once.
 */
#include "game/legacy/forms/daily_task_form.h"

#include "engine/base/describe.h"
#include "game/legacy/forms/race_texts.h"

ENGINE_TYPE(DailyTaskForm, MenuTaskForm);

void DailyTaskForm::OnOpen(const std::any& userData) {
    m_Result = LevelResult::Settle();
    MenuTaskForm::OnOpen(userData);
    ReturnText->text = Localized(RaceText::Back);
}

void DailyTaskForm::OnReturnBtnClick() {
    if (m_Result.ClaimAndLeave()) Close();
}
