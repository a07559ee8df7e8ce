/*
 * Shows one guide step at a time. Refresh takes the step from the page data, lifts its nodes into
 * the overlay and sets the finger and the text. EndLastGuide hands the nodes back to their parents
 * and drops the step; it runs before a new step, on Hide and whenever the overlay is moved away.
 */
#include "game/legacy/pages/hints/ui_guide.h"

#include "engine/base/statics.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/pages/ui_guide_fight.h"

using namespace engine;

Ref<UIGuide>& UIGuide::instance = GameStatic<Ref<UIGuide>>();

UIGuide::UIGuide() : UIPage(UIType::PopUp, UIMode::DoNothing) { uiPath = "UIPrefab/UIGuide"; }

void UIGuide::OnLoad(Node& go) {
    UIPage::OnLoad(go);
    instance = this;
    UIGuideFight::onRefresh.Connect(this, [this] { SetPosition(false); });
    fingerImg = RegistCompent<Image>("bgImg/fingerImg");
    finger2Img = RegistCompent<Image>("fingerImg");
    finger2Img->GetNode().SetActive(false);
    guide1Obj = FindChild("bgImg");
    guide1Obj->SetActive(true);
    Txt = RegistCompent<Text>("bgImg/Text");
    otherPar = FindChild("bgImg/otherPar");
}

void UIGuide::Active() {
    UIPage::Active();
    Actived = true;
}

void UIGuide::Hide() {
    UIPage::Hide();
    Actived = false;
    EndLastGuide();
}

void UIGuide::Refresh() {
    if (!m_data.has_value()) return;
    // Before the new data is stored, because the old step's nodes are needed to undo its lift.
    EndLastGuide();
    _guideData = std::any_cast<GuideData>(m_data);
    const GuideEnum step = _guideData->guideId;
    if (step != GuideEnum::Guide02) SetPosition(true);
    bgImg->hit = true;
    bgImg->GetTransform().SetLocalPosition({});
    // Later steps lift nothing, so listParent stays empty and ending them moves no node.
    if (step > GuideEnum::Guide04) return;

    fingerImg->GetTransform().SetLocalPosition({});
    Lift();
    if (step == GuideEnum::Guide01) PointAtButton();
    if (step == GuideEnum::Guide02) ExplainSteering();
}

void UIGuide::Lift() {
    for (const Ref<Node>& node : _guideData->otherUIMoveUp) {
        // An empty entry still adds a null parent, as EndLastGuide pairs the two lists by index.
        listParent.push_back(node ? node->Parent() : nullptr);
        if (node) node->SetParent(otherPar);
    }
}

void UIGuide::PointAtButton() {
    Transform& finger = fingerImg->GetTransform();
    finger.SetLocalEuler({});
    if (const auto& lifted = _guideData->otherUIMoveUp; !lifted.empty() && lifted[0])
        finger.SetPosition(lifted[0]->transform.Position());
    ExtendTool::SetText(*Txt, "ClickGame");
}

void UIGuide::ExplainSteering() {
    bgImg->hit = false;
    bgImg->GetTransform().SetLocalPosition(pos);
    fingerImg->GetTransform().SetLocalPosition(pos);
    ExtendTool::SetText(*Txt, _guideData->isDown ? "TrunRight" : "TrunLeft");
    LayoutRect& rect = Txt->GetRect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 287});
}

void UIGuide::SetPosition(bool isShow) {
    if (!isShow) EndLastGuide();
    transform()->SetLocalPosition(isShow ? Vec3{} : pos);
}

void UIGuide::EndLastGuide() {
    // Bounded by listParent, which is empty when no step is stored, so _guideData is not read then
    // and a second call does nothing.
    for (size_t i = 0; i < listParent.size(); ++i)
        if (Node* node = _guideData->otherUIMoveUp[i]) node->SetParent(listParent[i]);
    listParent.clear();
    _guideData.reset();
}
