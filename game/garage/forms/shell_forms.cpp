/*
 * Describes the two dialogs and the calendar's day to the engine, and wires buttons when a dialog
 * opens. Each OnOpen runs the CanvasForm step first and then connects its handlers; the close
 * buttons lead to the inherited Close.
 */
#include "game/garage/forms/shell_forms.h"

#include "engine/base/describe.h"

ENGINE_TYPE(LotteryForm, CanvasForm, m_TexTitle, m_TexPrice, m_TexFree, m_TexInfo1, m_TexInfo2,
            m_BtnClose, m_BtnInfo, m_BtnGet, m_BtnFree);
ENGINE_TYPE(SignItem, engine::Component, day, m_TexDay, m_TexCount, m_ImgRewardIcon, m_ObjMark);
ENGINE_TYPE(SignForm, CanvasForm, m_TexTitle, m_TexGet, m_TexGetDouble, m_BtnGet, m_BtnGetDouble,
            m_BtnClose, m_signItems);

void LotteryForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    Wire(*m_BtnClose, &LotteryForm::CloseOnClickHandler);
    Wire(*m_BtnGet, &LotteryForm::LotterClickHandler);
    Wire(*m_BtnFree, &LotteryForm::ADClickHandler);
}

void SignForm::OnOpen(const std::any& userData) {
    CanvasForm::OnOpen(userData);
    Wire(*m_BtnClose, &SignForm::CloseOnClickHandler);
}
