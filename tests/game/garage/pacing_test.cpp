// Plays the real garage from the first car to the last, to keep its tables in balance.

#include <map>

#include "engine/base/time.h"
#include "game/data/tables/number_utility.h"
#include "game/garage/forms/ui_extension.h"
#include "game/garage/merge_utility.h"
#include "tests/game/garage/garage_game.h"
#include "tools/drive/garage_rules.h"

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

/// Uses the quick-buy button, merges, takes what is given and buys the additions that are cheap.
/// Watches no video and spends no diamond.
class PlainPlayer {
public:
    explicit PlainPlayer(GarageGame& game) : m_Game(game) {}

    void PlayFor(double seconds) {
        const double end = engine::Time::Real() + seconds;
        while (engine::Time::Real() < end && !HasLastCar()) {
            Act();
            m_Game.Wait(kSecondsToThink);
            // try_emplace keeps an existing entry, so each level holds the time at which it was
            // first seen as the best. The time includes the absences between visits.
            timeOfCar.try_emplace(m_Game.Player().MaxCar(), engine::Time::Real() - m_Start);
            drive::CheckGarageRules();
        }
    }

    bool HasLastCar() const { return timeOfCar.contains(Car::kTopLevel); }

    std::map<int, double> timeOfCar;

private:
    static constexpr double kSecondsToThink = 0.8;

    void Act() {
        // One action to a turn, in order of urgency. An open dialog is answered first, and merging
        // comes before buying because it frees a space.
        if (AnswerDialog() || Merge()) return;
        const auto& assets = m_Game.Assets();
        if (BuyIfCheap(AddtionType::ProductionUp, assets.ProductionUpLevel() + 1) ||
            BuyIfCheap(AddtionType::CarSale, assets.CarSaleLevel() + 1))
            return;
        if (!m_Game.Board().m_ParkingManager->GetEmptySpace())
            SellLowest();
        else if (m_Game.Board().GoldEnough(m_Game.Player().BuyCarLevel()))
            m_Game.Tap("BtnGetCar");
    }

    bool AnswerDialog() {
        // The menu itself is always loaded, so a count of 1 means that no dialog is open.
        if (Bastrel::Mod::UI->LoadedUIForms().size() == 1) return false;
        m_Game.Wait(2);
        m_Game.Tap(m_Game.Shows("BtnGetReward") ? "BtnGetReward" : "BtnClose");
        return true;
    }

    bool Merge() {
        std::map<int, int> spaceOfLevel;
        const std::vector<int> pieces = m_Game.Pieces();
        for (int space = 0; space < std::ssize(pieces); ++space) {
            // Skips empty spaces and boxes. emplace fails on a level seen before, which is a pair:
            // with {3, 0, -2, 3}, space 3 is dragged onto space 0.
            if (pieces[space] <= 0 || spaceOfLevel.emplace(pieces[space], space).second) continue;
            m_Game.Drag(m_Game.SpaceAt(space), m_Game.SpaceAt(spaceOfLevel[pieces[space]]));
            return true;
        }
        return false;
    }

    bool BuyIfCheap(AddtionType type, int step) {
        if (!TableOf<Addtion_addtion>().Contains(step)) return false;
        const auto& price = NumberUtility::Instance().GetAddtionGold(step);
        const auto car = MergeUtility::Instance().GetCarPriceByGold(m_Game.Player().BuyCarLevel());
        // Cheap means at most twice the price of the car on the quick-buy button: with a car at
        // 500, an addition for 1000 is bought and one for 1001 is not.
        if (price > m_Game.Assets().Gold || price > car * 2) return false;
        // Sends the purchase as an event instead of walking through the shop, and the wait stands
        // for the time that would take.
        Bastrel::Mod::Event->Fire(nullptr, OnBuyAdditonEventArg::Make(step, type));
        m_Game.Wait(4);  // The way to the shop and back.
        return true;
    }

    void SellLowest() {
        const std::vector<int> pieces = m_Game.Pieces();
        const auto lowest = std::ranges::min_element(pieces);
        // A box counts as negative and so is the lowest. Nothing is sold then, and the player
        // waits for it to open.
        if (*lowest > 0) m_Game.Sell(static_cast<int>(lowest - pieces.begin()));
    }

    GarageGame& m_Game;
    double m_Start = engine::Time::Real();
};

}  // namespace

TEST(Pacing, TwentyMinutesAtFirstThenThreeVisitsADay) {
    // Weeks of play are simulated, so a low frame rate keeps the number of frames down.
    GarageGame game(drive::Setup{.frameRate = 10});
    // The guide would cover the buttons that the player needs.
    game.Board().m_GuideManager->SetGuideState(GuideState::None, false);
    PlainPlayer player(game);
    player.PlayFor(20 * kMinute);
    // At most 180 visits, which is 60 days at three a day.
    for (int visit = 0; visit < 3 * 60 && !player.HasLastCar(); ++visit) {
        // With the five minutes of play that follow, each round takes eight hours.
        game.Away(8 * kHour - 5 * kMinute);
        player.PlayFor(5 * kMinute);
    }

    // Stops here on failure, as the lookups below would add a time of 0 for a car that was never
    // reached.
    ASSERT_TRUE(player.HasLastCar());
    auto& time = player.timeOfCar;
    for (const auto& [level, seconds] : time)
        std::printf("car %2d: %8.1f min %5.1f days\n", level, seconds / kMinute, seconds / kDay);

    EXPECT_LT(time[2], kMinute);
    EXPECT_NEAR(time[8], 15 * kMinute, 4 * kMinute);
    // Between 14 and 42 days for the last car.
    EXPECT_NEAR(time[31], 28 * kDay, 14 * kDay);
    for (int level = 9; level <= Car::kTopLevel; ++level)
        EXPECT_LT(time[level] - time[level - 1], 5 * kDay) << "A wall before car " << level;
    // Every five cars must take longer than the five before: for level 16, the way from 11 to 16
    // is compared with that from 6 to 11.
    for (int level = 16; level <= Car::kTopLevel; level += 5)
        EXPECT_GT(time[level] - time[level - 5], time[level - 5] - time[level - 10]) << level;
    EXPECT_EQ(game.Board().m_ParkingManager->Spaces().size(), 16u);
    // The last car must come well before the levels run out.
    EXPECT_LT(game.Player().LVL(), TableOf<Level_level>().Count() / 2);
}
