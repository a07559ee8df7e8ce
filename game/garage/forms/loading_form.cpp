/*
 * Shows how far the loading is: Progress keeps the value as given, while the bar is held between 0
 * and 1, so 1.2 shows as full.
 */
#include "game/garage/forms/loading_form.h"

#include "engine/base/describe.h"
#include "game/garage/forms/form_texts.h"

ENGINE_TYPE(LoadingForm, CanvasForm, m_ImgProgress, m_TexLoading, m_TexTitle);

void LoadingForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    m_TexLoading->text = Localized(FormText::Loading);
}

void LoadingForm::SetProgress(float progress) {
    Progress = progress;
    if (m_ImgProgress) m_ImgProgress->fill = engine::Clamp01(progress);
}
