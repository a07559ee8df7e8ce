/*
 * Runs the merge board: it restores saved pieces, decides what a dropped car does, takes payment
 * and updates the form's price, button and income texts. OnCreate publishes the board, and Init
 * then connects it to the open MenuForm, the events and the timers. Purchases come in as events or
 * as a click on the recommended car, while timers bring gifts, air drops and free upgrades. Paid
 * boxes queue in m_CacheBox and land when a space is free.
 */
#include "game/garage/merge_master.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/common_data.h"
#include "game/data/tables/number_utility.h"
#include "game/data/tables/rows.h"
#include "game/data/timers/timer_heap.h"
#include "game/data/utility/random_utility.h"
#include "game/garage/air_drop.h"
#include "game/garage/car_preview_manager.h"
#include "game/garage/economy_manager.h"
#include "game/garage/forms/form_texts.h"
#include "game/garage/forms/toast_manager.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_utility.h"
#include "platform/analytics/dorvel.h"

using Bastrel::Log;
using Bastrel::Mod;
using engine::BigInteger;
using SoundExtension::PlayUISound;

namespace {

constexpr float kMergeSeconds = 0.5f;
constexpr float kRecycleRadius = 60;
constexpr int kFirstAirDropLevel = 5;

PlayerDataModule& Player() { return PlayerDataModule::Get(); }
PlayerAssetsDataModule& Assets() { return PlayerAssetsDataModule::Get(); }
int Tuning(CommonDataID id) { return CommonDataUtility::GetInt(id); }
BigInteger PriceOf(int level) { return MergeUtility::Instance().GetCarPriceByGold(level); }

uint32_t RepeatEvery(CommonDataID seconds, engine::Delegate<> action) {
    // The table value is in seconds: 30 becomes 30000 for the timer.
    const uint32_t interval = Tuning(seconds) * 1000;
    return TimerHeap::AddTimer(interval, interval, std::move(action));
}

void Toast(FormText text) { ToastManager::Instacne().CreatToast(Localized(text)); }

void Refuse(std::string_view lacking, FormText text) {
    Log::Info("Do not have enough {0}", lacking);
    Toast(text);
}

}  // namespace

ENGINE_TYPE(MergeMaster, engine::Component, m_CarPrefabs, m_BoxPrefabs, m_AirDropPrefab,
            m_ParkingManager, m_GuideManager);

void MergeMaster::OnCreate() {
    // GuideManager reaches the board through this pointer, so it must be set before a guide step
    // runs.
    instance = this;
    GarageLink::current = {*this, *this};
}

void MergeMaster::Init() {
    // Later calls do nothing. The first one needs MenuForm to be open, since the form is looked up
    // once here and used from then on.
    if (m_Inited) return;
    m_MenuForm = dynamic_cast<MenuForm*>(UIExtension::GetUIForm(UIFormId::MenuForm));
    MergeUtility::Instance().Init();
    m_ParkingManager->Init(m_MenuForm->GetMergeSpaceRectTransform());
    // A new level brings room for the boxes that wait.
    m_ParkingManager->spacesAdded.Connect(this, &MergeMaster::LandWaitingBoxes);
    CarPreviewManager::Instance->Init(m_MenuForm->GetPreviewRootTransform(),
                                      Player().CarLevelSelected());

    Mod::Event->Subscribe(this, &MergeMaster::OnBuyCar);
    Mod::Event->Subscribe(this, &MergeMaster::OnBuyAddtion);
    Mod::Event->Subscribe(this, &MergeMaster::OnCurrencyChange);
    Mod::Event->Subscribe(this, &MergeMaster::OnGetNewCar);

    // This needs the spaces and the form from above: pieces are parked by space index, and each
    // added car writes the new speed to the form.
    RestoreBoard();
    RefreshBuyRecommend();
    RefreshIcome();

    m_GiftCarTimer =
        RepeatEvery(CommonDataID::GiveCarInterval, {this, &MergeMaster::TryAddGiftBox});
    m_FreeUpgradeCarTimer =
        RepeatEvery(CommonDataID::FreeUpdateCarCD, {this, &MergeMaster::RenewFreeUpgrade});
    m_AirDropTimer =
        RepeatEvery(CommonDataID::AirdropInterval, {this, &MergeMaster::TryAddAirDrop});

    EconomyManager::Instacne().CheckAndRewardOffLine();
    m_Inited = true;
    // TryAddAirDrop brings nothing while this is set.
    IsInLevel = false;
    if (m_GuideManager->NeedGuide()) m_GuideManager->Guide();
    Dorvel::Report_corvane_gameplay_data(
        Player().LVL(), Player().MaxCar(), PrefsUtility::GetCurrentTrackId(),
        PrefsUtility::GetCurrentTrackDieTimes(), Dorvel::kBoardOpened);
}

// The event handlers end with their target by themselves.
void MergeMaster::OnDestroy() {
    for (const uint32_t timer : {m_GiftCarTimer, m_FreeUpgradeCarTimer, m_AirDropTimer})
        TimerHeap::DelTimer(timer);
}

// The data module has given every piece a known level and a space of its own.
void MergeMaster::RestoreBoard() {
    // Levels start at 1 and the prefabs at 0, so a level 5 car is made from prefab 4.
    for (const CarData& car : Assets().CarDatas())
        AddCar(car.level - 1, *m_ParkingManager->GetSpace(car.index));
    for (const BoxData& box : Assets().BoxDatas())
        AddBox(box.type, box.level, *m_ParkingManager->GetSpace(box.index));
    // The spaces of the gifts, which are not kept, have room for the boxes that wait.
    m_CacheBox.assign(Assets().WaitingBoxes().begin(), Assets().WaitingBoxes().end());
    LandWaitingBoxes();
    // AddCar has refreshed the speed for each car; this call also covers a board without cars.
    RefreshEconomy();
}

// Adds to `board` without clearing it. A level 4 car in the middle of a merge is listed as level
// 5, because IsMerging counts as 1 in the sum.
void MergeMaster::ListPieces(ParkingData& board) const {
    for (const ParkSpace* space : m_ParkingManager->Spaces()) {
        // A merging car has used up its partner, so it is stored as what it is about to be.
        if (const Car* car = space->CarParked; space->HasCar())
            board.carDatas.push_back({car->m_Level + car->IsMerging(), space->Index});
        else if (const Box* box = space->BoxParked; space->HasBox())
            board.boxDatas.push_back({box->m_BoxType, box->m_Level, space->Index});
    }
}

void MergeMaster::OpenForm(UIFormId form) { UIExtension::OpenUIForm(form); }

const std::shared_ptr<engine::Sprite>& MergeMaster::CarIcon(int level) const {
    // The picture comes from the prefab, so no such car has to be on the board.
    return m_CarPrefabs.at(level - 1)->Root().Require<Car>().m_Image->sprite;
}

const std::shared_ptr<engine::Sprite>& MergeMaster::CarSilhouette(int level) const {
    return m_CarPrefabs.at(level - 1)->Root().Require<Car>().m_ImageLock->sprite;
}

// Pieces

// It is made outside the garage, so that its timer starts even while a race hides that.
Car& MergeMaster::AddCar(int index, ParkSpace& space) {
    // `index` is one below the level: 0 makes a level 1 car.
    Car& car = m_CarPrefabs.at(index)->Instantiate().Require<Car>();
    space.ParkCar(car);
    RefreshEconomy();
    return car;
}

void MergeMaster::AddBox(BoxType type, int level, ParkSpace& space) {
    // The type is used as an index, so the prefabs must stand in the order of BoxType.
    Box& box = m_BoxPrefabs.at(static_cast<size_t>(type))->Instantiate().Require<Box>();
    box.m_BoxType = type;
    box.m_Level = level;
    space.ParkBox(box);
    space.GetNode().MoveToFront();
}

// The waiting boxes were paid for, so they are kept beside the board, which leaves them out, and
// saved in the frame that one lands or joins them.
void MergeMaster::TryAddBox(BoxType type, int level, int count) {
    // A negative count would turn into a huge size in the insert below.
    if (count <= 0) return;
    // The index -1 marks a box without a space. New boxes join at the back: with one box waiting,
    // two free spaces and a count of 3, the old box and one new one land, and two stay in the
    // saved queue.
    m_CacheBox.insert(m_CacheBox.end(), count, BoxData{type, level, -1});
    while (LandWaitingBox()) continue;
    Assets().SaveWaitingBoxes(m_CacheBox);
}

// Lands one box at most, for callers that have just used up or sold one car. LandWaitingBoxes is
// for the cases where several spaces may be free.
void MergeMaster::AddCacheBox() {
    if (LandWaitingBox()) Assets().SaveWaitingBoxes(m_CacheBox);
}

void MergeMaster::LandWaitingBoxes() {
    bool landed = false;
    while (LandWaitingBox()) landed = true;
    if (landed) Assets().SaveWaitingBoxes(m_CacheBox);
}

// Lands the box that has waited longest. False means no box or no space, which ends the callers'
// loops. Saving is left to the caller, so that a run of landings is written once.
bool MergeMaster::LandWaitingBox() {
    ParkSpace* space = m_ParkingManager->GetEmptySpace();
    if (m_CacheBox.empty() || !space) return false;
    AddBox(m_CacheBox.front().type, m_CacheBox.front().level, *space);
    m_CacheBox.pop_front();
    return true;
}

void MergeMaster::TryAddGiftBox() {
    ParkSpace* space = m_ParkingManager->GetEmptySpace();
    // A gift does not queue: without a free space, or during the guide, this turn is skipped.
    if (m_GuideManager->NeedGuide() || !space) return;
    const std::vector<int> positions = CommonDataUtility::GetGiveCarLevel();
    const int position = positions.at(m_Random.Next(static_cast<int>(positions.size())));
    // A position counts down from one above the best car. With a best car of 8, position 3 gives
    // level 6; the lower bound of 1 matters while the best car is still low.
    AddBox(BoxType::Gift, std::max(Player().MaxCar() + 1 - position, 1), *space);
}

void MergeMaster::TryAddAirDrop() {
    if (IsInLevel || Player().LVL() < kFirstAirDropLevel) return;
    const auto offers = TableOf<Airdrop_airdrop>().Records();
    std::vector<int> weights;
    // The weights keep the order of the offers, so the index drawn from them picks the offer.
    for (const Airdrop_airdrop* offer : offers) weights.push_back(offer->Weights);
    engine::Node& drop = m_AirDropPrefab->Instantiate(&m_MenuForm->GetCenterTransform().GetNode());
    drop.Require<AirDrop>().m_data = offers.at(RandomUtility::RandomByWeight(weights));
}

// Dropping

bool MergeMaster::MergeCarIfPossible(Car& car) {
    // Returns true only when a merge starts. The recycle spot is tested first, then a merge, a
    // swap and a move; if none applies, the car goes back to its own space.
    const engine::Vec2 point = Mod::UI->UICamera()->WorldToScreen(car.GetTransform().Position());
    if (IfRecycle(point)) {
        DelCar(car);
        AddCacheBox();
        return false;
    }

    ParkSpace& home = *car.m_Space;
    ParkSpace* target = m_ParkingManager->GetSpace(point);
    Car* other = target && target->HasCar() ? target->CarParked.Get() : nullptr;
    if (other && other->CanMergeWith(car)) {
        StartRoutine(MergeCar(car, *other));
        PrefsUtility::SetDailyCombineCar();
        target->PlayAnim();
        return true;
    }

    // A level 3 car dropped on a level 5 car trades places with it. Equal levels that cannot merge
    // do not swap, which also covers a car dropped on its own space. A merging car must stay put,
    // because MergeCar places the result in that car's space.
    const bool swaps = other && other->m_Level != car.m_Level && !other->IsMerging();
    if (swaps) {
        home.ParkCar(*other);
        target->ParkCar(car);
    } else if (target && target->IsEmpty() && !m_GuideManager->IsTeachingMerge()) {
        // The old space lets go first, or it would still refer to the car after the move.
        home.CarParked = nullptr;
        target->ParkCar(car);
    } else {
        home.ParkCar(car);
    }
    return false;
}

engine::Routine MergeMaster::MergeCar(engine::Ref<Car> from, engine::Ref<Car> to) {
    // Two level 3 cars leave 3 here. Used as a prefab index, that makes a level 4 car, and the
    // same 4 goes to OnCarMerged.
    const int level = from->m_Level;
    from->Destory();
    // During the wait this mark keeps the car from being swapped away and has ListPieces store it
    // one level up.
    to->BeginMerge();
    co_await engine::Seconds(kMergeSeconds);

    to->Destory();
    AddCar(level, *to->m_Space);
    // Two cars have become one, so a waiting box may now find room.
    AddCacheBox();
    Player().OnCarMerged(level + 1);
    if (!m_GuideManager->InGuide()) co_return;
    m_GuideManager->SetGuideState(GuideState::GetCar2, true);
    m_MenuForm->HideGuideMerge();
}

bool MergeMaster::IfRecycle(engine::Vec2 screenPoint) const {
    return !m_GuideManager->IsTeachingMerge() &&
           ParkingManager::IsNear(m_MenuForm->GetRecycleTransform().GetNode(), screenPoint,
                                  kRecycleRadius);
}

void MergeMaster::DelCar(Car& car) {
    // Pays half the price in whole gold, so 101 gives 50. The level is read before the car is
    // destroyed, and the board is saved after it.
    Assets().AddGold(NumberUtility::Instance().GetCarGoldPice(car.m_Level) / 2);
    car.Destory();
    RefreshEconomy();
    m_MenuForm->PlayCollectionDepotAnim();
    PlayUISound(UISoundId::kCollect);
    Assets().SaveCarParkingData();
}

// Buying

bool MergeMaster::GoldEnough(int level) const { return PriceOf(level) <= Assets().Gold; }

bool MergeMaster::DiamondEnough(int level) const {
    return TableOf<Car_car>()[level]->Diamond <= Assets().Diamond;
}

void MergeMaster::PayGoldFor(int level) {
    // The price is taken before it is updated; the other way round, the player could be charged
    // the next price.
    Assets().ExpendGold(PriceOf(level));
    MergeUtility::Instance().UpdateCarPrice(level);
}

void MergeMaster::BuyRecommendCarClick() {
    // Goes by the state that RefreshBuyButton stored last. This test comes first, so without
    // enough gold a free upgrade is not offered either.
    if (!m_BtnBuyCanClick)
        Log::Info("Do not have enough gold");
    else if (m_needFreeUpgradeCar)
        FreeUpgradeCar();
    else
        BuyRecommendCar();
}

void MergeMaster::BuyRecommendCar() {
    BuyFreeUpgradeCar(Player().BuyCarLevel(), Player().BuyCarLevel());
    if (!m_GuideManager->InGuide()) return;
    // GetCar leads to Merge, GetCar2 to GetCar3, and GetCar3 to None, for which the restarted
    // routine just hides the guide.
    switch (GuideManager::State()) {
        case GuideState::GetCar: m_GuideManager->SetGuideState(GuideState::Merge, true); break;
        case GuideState::GetCar2: m_GuideManager->SetGuideState(GuideState::GetCar3, true); break;
        case GuideState::GetCar3: m_GuideManager->SetGuideState(GuideState::None, true); break;
        default: break;
    }
    m_MenuForm->HideGuideBuyCar();
}

// `from` is the level paid for and `to` the level received: from 3 to 6 costs the price of level 3
// and adds a level 6 car. Without a free space nothing is charged.
void MergeMaster::BuyFreeUpgradeCar(int from, int to) {
    ParkSpace* space = m_ParkingManager->GetEmptySpace();
    if (!space) return;
    AddCar(to - 1, *space);
    PayGoldFor(from);
    // The next recommendation is drawn before the refresh, which shows the level to buy.
    Player().SetCurrentCar(GetRecommendCarID());
    RefreshBuyRecommend();
}

void MergeMaster::RenewFreeUpgrade() {
    if (Player().MaxCar() >= Tuning(CommonDataID::FreeUpdateCarLevel)) m_needFreeUpgradeCar = true;
}

void MergeMaster::FreeUpgradeCar() {
    UIExtension::OpenUIForm(
        UIFormId::FreeUpgradeCarForm,
        FreeUpdateInfo{.from = Player().BuyCarLevel(),
                       .to = Player().MaxCar() - Tuning(CommonDataID::FreeUpdateCarLevelDValue),
                       .price = Tuning(CommonDataID::FreeUpdateDiamondPrice)});
}

// Draws a level some way below the best car, by weight. With offsets 3, 4 and 5 and a best car of
// 5, there are 5 - 3 = 2 choices, so only the first two weights stay and the result is level 2 or
// 1. Offsets that rise one by one from the first keep the result at 1 or more.
int MergeMaster::GetRecommendCarID() const {
    const std::vector<int> offsets = CommonDataUtility::RecommendInterval();
    const int choices = Player().MaxCar() - offsets.at(0);
    if (choices < 2) return 1;
    std::vector<int> weights = CommonDataUtility::GetRecommendWeight();
    weights.resize(std::min<size_t>(choices, offsets.size()));
    return Player().MaxCar() - offsets.at(RandomUtility::RandomByWeight(weights));
}

void MergeMaster::OnBuyCar(const OnBuyCarEventArg& event) {
    const int level = event.ID;
    const bool forGold = event.Type == CurrencyType::Gold;
    // Other currencies are ignored without a message. The checks that follow all come before the
    // first change, so a refused purchase neither costs nor adds anything.
    if (!forGold && event.Type != CurrencyType::Diamond) return;
    if (forGold && !GoldEnough(level)) return Refuse("gold", FormText::NoGold);
    if (!forGold && !DiamondEnough(level)) return Refuse("diamond", FormText::NoDiamonds);
    ParkSpace* space = m_ParkingManager->GetEmptySpace();
    if (!space) return Refuse("place", FormText::NoSpace);

    AddCar(level - 1, *space);
    if (forGold) {
        PayGoldFor(level);
        RefreshBuyRecommend();
        // Sent after the price update, so a listener that asks for the price gets the current one.
        carBoughtForGold.Emit(level);
    } else {
        Assets().ExpendDiamond(TableOf<Car_car>()[level]->Diamond);
    }
    PlayUISound(UISoundId::kClick);
    Toast(FormText::Bought);
}

void MergeMaster::OnBuyAddtion(const OnBuyAdditonEventArg& event) {
    const BigInteger price = NumberUtility::Instance().GetAddtionGold(event.Level);
    if (Assets().Gold < price) return;
    // The price was worked out from the level in the event, so raising the level first does not
    // change what is paid.
    Assets().AddtionLevelUp(event.Type);
    Assets().ExpendGold(price);
    // A production step changes the speed and the income percentage; the other additions refresh
    // the recommended car's price instead.
    if (event.Type == AddtionType::ProductionUp) {
        RefreshEconomy();
        RefreshIcome();
    } else {
        RefreshBuyRecommend();
    }
    addtionBought.Emit();
}

void MergeMaster::OnGetNewCar(const OnGetNewCarEventArg& event) {
    UIExtension::OpenUIForm(UIFormId::CarUpgradeForm, event.Level);
    // Reaching this exact level offers the free upgrade at once; above it, RenewFreeUpgrade does
    // so on its timer.
    if (event.Level == Tuning(CommonDataID::FreeUpdateCarLevel)) m_needFreeUpgradeCar = true;
    CarPreviewManager::Instance->ShowCarPreview(event.Level);
    Player().SetCarSelected(event.Level);
}

// The form

void MergeMaster::RefreshBuyRecommend() {
    const int level = Player().BuyCarLevel();
    m_MenuForm->SetBuyIcon(CarIcon(level));
    m_MenuForm->SetBuyPrice(NumberUtility::BigIntegerFormat(PriceOf(level)));
    RefreshBuyButton();
}

void MergeMaster::RefreshBuyButton() {
    // The stored flag and the button's look come from one result, so a click is judged by what the
    // player sees.
    m_BtnBuyCanClick = GoldEnough(Player().BuyCarLevel());
    m_MenuForm->SetBuyBtnState(m_BtnBuyCanClick);
}

void MergeMaster::RefreshIcome() {
    // Both bonuses work on this one value in turn, starting from 100 percent.
    BigInteger percent = 100;
    EconomyManager::Instacne().ApplyAddtionProductionUp(percent);
    EconomyManager::Instacne().ApplySpeedUpScaler(percent);
    m_MenuForm->SetIncomeText(engine::Format("{0}X{1}%", Localized(FormText::Income), percent));
}

void MergeMaster::RefreshEconomy() {
    // Works the speed out anew, so it has to be called after a change of cars, as AddCar and
    // DelCar do.
    const BigInteger speed = EconomyManager::Instacne().UpdateCurrentProduceSpeed();
    m_MenuForm->SetGoldCoinSpeed(
        Localized(FormText::PerSecond, NumberUtility::BigIntegerFormat(speed)));
}

// Plays no sound here, unlike the gold and diamond animations.
void MergeMaster::PlayGiftAnim(const std::string& info, MenuForm::GiftType type) {
    m_MenuForm->PlayGiftAnim(info, type);
}

void MergeMaster::PlayGoldAnim() {
    m_MenuForm->PlayGoldAnim();
    PlayUISound(UISoundId::kCollect);
}

void MergeMaster::PlayDiamondAnim() {
    m_MenuForm->PlayDiamondAnim();
    PlayUISound(UISoundId::kCollect);
}
