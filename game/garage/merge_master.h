#pragma once

#include <deque>

#include "engine/base/random.h"
#include "game/data/links.h"
#include "game/garage/forms/menu_form.h"
#include "game/garage/guide_manager.h"
#include "game/garage/parking_manager.h"

/// The user data of the free-upgrade form.
struct FreeUpdateInfo {
    int from = 0;   ///< The level that the player was about to buy.
    int to = 0;     ///< The level offered instead.
    int price = 0;  ///< Diamonds.
};

/// Runs the merge board: makes and removes its pieces, decides what a dropped car does, sells cars
/// to the player, and sends gifts and air drops. Car levels count from 1.
class MergeMaster final : public engine::Component, public GarageLink {
public:
    static inline auto& instance = engine::GameStatic<engine::Ref<MergeMaster>>();
    /// A level scene runs. The garage's own race is none.
    static inline bool& IsInLevel = engine::GameStatic<bool>(false);

    static void Describe(engine::TypeBuilder<MergeMaster>& type);

    /// Restores the board and starts it, once. MenuForm must be open.
    void Init();
    bool IfInited() const { return m_Inited; }

    const std::shared_ptr<engine::Sprite>& CarIcon(int level) const;
    const std::shared_ptr<engine::Sprite>& CarSilhouette(int level) const;

    // Pieces

    /// `index` is the car's level less one.
    Car& AddCar(int index, ParkSpace& space);
    void AddBox(BoxType type, int level, ParkSpace& space);
    /// Boxes that find no space wait for one, after those that wait already, also across a quit.
    void TryAddBox(BoxType type, int level, int count);
    /// Places the box that has waited longest, if it can.
    void AddCacheBox();
    /// Places as many of the waiting boxes as there is room for, in their order.
    void LandWaitingBoxes();
    void TryAddGiftBox();
    void TryAddAirDrop();

    /// Sells, moves, merges, swaps or puts back a car that was let go. True when a merge began.
    bool MergeCarIfPossible(Car& car);
    bool IfRecycle(engine::Vec2 screenPoint) const;
    /// Sells it for half its price in the table.
    void DelCar(Car& car);

    // Buying. None of these does anything on a full board.

    void BuyRecommendCarClick();
    void BuyRecommendCar();
    void FreeUpgradeCar();
    /// A car of level `to` for the gold price of level `from`.
    void BuyFreeUpgradeCar(int from, int to);
    /// Draws the level that the quick-buy button offers next.
    int GetRecommendCarID() const;
    bool GoldEnough(int level) const;
    bool DiamondEnough(int level) const;

    // The form

    void RefreshBuyRecommend();
    /// The income boost.
    void RefreshIcome() override;
    /// The income per second.
    void RefreshEconomy();
    void PlayGiftAnim(const std::string& info, MenuForm::GiftType type);
    void PlayGoldAnim();
    void PlayDiamondAnim();

    std::vector<std::shared_ptr<engine::Template>> m_CarPrefabs;  ///< By level less one.
    engine::Ref<ParkingManager> m_ParkingManager;
    engine::Ref<GuideManager> m_GuideManager;
    engine::Ref<MenuForm> m_MenuForm;
    /// The next quick buy offers the free upgrade instead.
    bool m_needFreeUpgradeCar = false;

    /// The shop, while it is open, follows what is bought through these.
    engine::Signal<int> carBoughtForGold;  ///< With the level.
    engine::Signal<> addtionBought;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ListPieces(ParkingData& board) const override;
    void OpenForm(UIFormId form) override;

    void RestoreBoard();
    /// Places the box that has waited longest, if it can, and says so. The caller saves the rest.
    bool LandWaitingBox();
    engine::Routine MergeCar(engine::Ref<Car> from, engine::Ref<Car> to);
    void PayGoldFor(int level);
    void RenewFreeUpgrade();
    void RefreshBuyButton();

    void OnBuyCar(const OnBuyCarEventArg& event);
    void OnBuyAddtion(const OnBuyAdditonEventArg& event);
    void OnCurrencyChange(const OnCurrencyChangeEventArg&) { RefreshBuyButton(); }
    void OnGetNewCar(const OnGetNewCarEventArg& event);

    std::vector<std::shared_ptr<engine::Template>> m_BoxPrefabs;  ///< By BoxType.
    std::shared_ptr<engine::Template> m_AirDropPrefab;

    std::deque<BoxData> m_CacheBox;
    engine::Random m_Random;
    uint32_t m_GiftCarTimer = 0;
    uint32_t m_FreeUpgradeCarTimer = 0;
    uint32_t m_AirDropTimer = 0;
    bool m_BtnBuyCanClick = false;
    bool m_Inited = false;
};
