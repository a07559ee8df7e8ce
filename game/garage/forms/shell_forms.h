/*
 * Declares two dialogs on top of CanvasForm, and the component that stands for one day in the
 * second of them. The dialogs hold references to their texts and buttons, and keep no progress,
 * price or prize in fields of their own. Their close handlers simply forward to Close.
 */
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "game/garage/forms/canvas_form.h"

// The prize wheel and the sign-in calendar have no rules: they show their templates, and close.

class LotteryForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<LotteryForm>& type);

private:
    void OnOpen(const std::any& userData) override;
    void CloseOnClickHandler() { Close(); }
    void LotterClickHandler() {}
    void ADClickHandler() {}

    engine::Ref<engine::Text> m_TexTitle, m_TexPrice, m_TexFree, m_TexInfo1, m_TexInfo2;
    engine::Ref<engine::Node> m_BtnClose, m_BtnInfo, m_BtnGet, m_BtnFree;
};

/// A day of the sign-in calendar.
class SignItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SignItem>& type);

    // Described to the engine together with the widgets below; 0 until it is set.
    int day = 0;

private:
    engine::Ref<engine::Text> m_TexDay, m_TexCount;
    engine::Ref<engine::Image> m_ImgRewardIcon;
    engine::Ref<engine::Node> m_ObjMark;
};

class SignForm final : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<SignForm>& type);

private:
    void OnOpen(const std::any& userData) override;
    void CloseOnClickHandler() { Close(); }

    engine::Ref<engine::Text> m_TexTitle, m_TexGet, m_TexGetDouble;
    engine::Ref<engine::Node> m_BtnGet, m_BtnGetDouble, m_BtnClose;
    // The calendar's day components, held as typed references rather than as plain nodes.
    std::vector<engine::Ref<SignItem>> m_signItems;
};
