#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/canvas_form.h"

/// Covers the screen while a scene loads.
class LoadingForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<LoadingForm>& type);

    /// From 0 to 1; more shows as full.
    void SetProgress(float progress);

    float Progress = 0;

private:
    void OnInit(const std::any& userData) override;

    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Text> m_TexLoading;
    engine::Ref<engine::Text> m_TexTitle;
};
