#include "game/garage/forms/loading_form.h"

#include "engine/base/describe.h"
#include "game/data/assets/localization_extension.h"

namespace {

constexpr int kLoadingText = 1082;

}  // namespace

ENGINE_TYPE(LoadingForm, CanvasForm, m_ImgProgress, m_TexLoading, m_TexTitle);

void LoadingForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    m_TexLoading->text = LocalizationExtension::GetInfoById(kLoadingText);
}

void LoadingForm::SetProgress(float progress) {
    Progress = progress;
    if (m_ImgProgress) m_ImgProgress->fill = engine::Clamp01(progress);
}
