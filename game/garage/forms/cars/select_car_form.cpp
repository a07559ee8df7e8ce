/*
 * Fills the carousel with one item per car prefab and shows the details of the car in the middle.
 * A CarSelectEventArgs carries the index of that car; OnSelectCar stores it and RefreshUI redraws
 * everything from it. Indices start at 0 while levels start at 1, so the code adds one wherever it
 * asks for a level. The choice is saved only when the select button's message arrives.
 */
#include "game/garage/forms/cars/select_car_form.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/rows.h"
#include "game/garage/car_preview_manager.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_master.h"

using Bastrel::Mod;

namespace {

constexpr float kItemPitch = 240;
constexpr int kLastIndex = 39;

// With a highest car of 5, the indices 0 to 4 are owned, which are the levels 1 to 5.
bool IsOwned(int index) { return index < PlayerDataModule::Get().MaxCar(); }

}  // namespace

ENGINE_TYPE(SelectCarForm, CanvasForm, m_TexTitle, m_TexInfo, CarLevelText, CarNameText,
            CarInfoText, SelectText, SelectBtn, CloseBtn, ContentRoot, TemplateCarItem, m_Ratings,
            m_Stand, m_ImgLocked);

void SelectCarForm::OnEnable() { Mod::Event->Subscribe(this, &SelectCarForm::OnSelectCar); }

void SelectCarForm::OnDisable() {
    // The event module may be gone before the form is disabled.
    if (Mod::Event) Mod::Event->Unsubscribe(this, &SelectCarForm::OnSelectCar);
}

void SelectCarForm::OnInit(const std::any& userData) {
    CanvasForm::OnInit(userData);
    currentIndex = PlayerDataModule::Get().CarLevelSelected();
    SelectIndex = currentIndex - 1;

    for (int i = 0; i < std::ssize(MergeMaster::instance->m_CarPrefabs); ++i) AddItem(i);
    TemplateCarItem->GetNode().SetActive(false);
    // Moves the content left until the racing car is in the middle: level 4 has index 3, which
    // makes 720 units.
    ContentRoot->SetAnchoredPosition(ContentRoot->AnchoredPosition() -
                                     engine::Vec2(static_cast<float>(SelectIndex) * kItemPitch, 0));
    // Fired once the items exist, since each sizes itself by this event. The form's own labels do
    // not wait for it: RefreshUI is called directly.
    Mod::Event->Fire(this, CarSelectEventArgs::Make(SelectIndex));
    RefreshUI();
}

void SelectCarForm::AddItem(int index) {
    const MergeMaster& board = *MergeMaster::instance;
    engine::Node& item = TemplateCarItem->GetNode().Instantiate(&ContentRoot->GetNode());
    // The item gets the pictures for both states and picks by IfActive. Its CarLevel is the index,
    // because it is compared with the index in the event, while the board's pictures go by level.
    item.Require<SelectCarItem>().UpdateContent({
        .CarLevel = index,
        .ActiveCarSprite = board.CarIcon(index + 1),
        .InactiveCarSprite = board.CarSilhouette(index + 1),
        .LockSprite = board.CarSilhouette(index + 1),
        .IfActive = IsOwned(index),
        .DesStr = engine::Format("Car {0}", index),
    });
    item.SetActive(true);
    item.name = engine::Format("Car{0}", index);
}

void SelectCarForm::OnSelectCar(const CarSelectEventArgs& e) {
    // Caps the index at 39, so level 40 is the highest that RefreshUI looks up.
    SelectIndex = std::min(e.SelectIndex, kLastIndex);
    RefreshUI();
}

void SelectCarForm::RefreshUI() {
    const int level = SelectIndex + 1;
    m_TexTitle->text = Localized(FormText::SelectCar);
    m_TexInfo->text = Localized(FormText::SelectCarInfo);
    CarLevelText->text = Localized(FormText::CarLevel, level);
    CarInfoText->text = CarRatings::ScoreText(level);
    CarNameText->text = LocalizationExtension::GetInfoById(TableOf<Car_car>()[level]->Name);
    SelectText->text = Localized(FormText::Select);
    // Compares with the car that raced when the form opened, as currentIndex is set only in
    // OnInit.
    if (m_Ratings) m_Ratings->Compare(level, currentIndex);

    const bool owned = IsOwned(SelectIndex);
    SelectBtn->interactable = owned;
    m_ImgLocked->GetNode().SetActive(!owned);
    m_ImgLocked->sprite = MergeMaster::instance->CarSilhouette(level);
    // A car not owned leaves the stand empty, so that its silhouette shows alone.
    if (owned)
        m_Stand->Show(level);
    else
        m_Stand->Clear();
}

bool SelectCarForm::OnMessage(std::string_view method, std::string_view) {
    if (method == "OnSelectBtnClick")
        OnSelectBtnClick();
    else if (method == "OnCloseBtnClick")
        OnCloseBtnClick();
    else
        return false;
    // True only for the two names above; for any other, false tells the caller that nothing was
    // done.
    return true;
}

void SelectCarForm::OnSelectBtnClick() {
    PlayerDataModule::Get().SetCarSelected(SelectIndex + 1);
    CarPreviewManager::Instance->ShowCarPreview(SelectIndex + 1);
    PlayUISound(UISoundId::kClick);
    UIExtension::CloseUIForm(UIFormId::SelectCarForm);
}

void SelectCarForm::OnCloseBtnClick() {
    UIExtension::CloseUIForm(UIFormId::SelectCarForm);
    PlayUISound(UISoundId::kClick);
}
