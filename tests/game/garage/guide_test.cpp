/*
 * Starts the garage at a chosen step of the guide and checks what the player can then do. A
 * covered button makes Tap return false, and a finished step moves GuideManager on to the next.
 */
#include "tests/game/garage/garage_game.h"

using Levels = std::vector<int>;

TEST(Guide, LetsThePlayerDoNothingButTheStep) {
    GarageGame game({.cars = {0, 1}, .maxCar = 1, .gold = "600", .guide = GuideState::GetCar});
    game.WaitFor("GuideHint");
    EXPECT_FALSE(game.Tap("BtnShop"));
    EXPECT_TRUE(game.Tap("BtnGetCar"));
    game.WaitFor("GuideHint");
    EXPECT_EQ(GuideManager::State(), GuideState::Merge);

    EXPECT_FALSE(game.Tap("BtnGetCar"));
    // With two cars of level 1 on the board, neither moving one to a free space, selling one nor
    // adding a gift box may change anything, or the pair needed for the merge could be lost.
    game.Move(0, 2);
    game.Sell(1);
    game.Board().TryAddGiftBox();
    EXPECT_EQ(game.Pieces(), Levels({1, 1}));
    game.Move(0, 1);
    game.Wait(0.6);
    EXPECT_EQ(GuideManager::State(), GuideState::GetCar2);
}

TEST(Guide, CoversTheRaceButtonAfterARaceThatBeganBeforeItsHint) {
    GarageGame game({.cars = {0, 1}, .maxCar = 1, .gold = "600", .guide = GuideState::EnterLevel});
    game.WaitFor("GuideHint");
    game.Board().m_GuideManager->SetGuideState(GuideState::GetCar, true);  // As a win does.
    // Gives the hint time to move from the race button to the one for buying.
    game.Wait(0.6);
    EXPECT_FALSE(game.Tap("BtnEnterLevel"));
    EXPECT_TRUE(game.Tap("BtnGetCar"));
}

TEST(Guide, SkipsTheMergeWhenThereIsNoPair) {
    // Levels 1 and 2 cannot merge, so the guide must go straight on to GetCar2 instead of waiting
    // forever.
    GarageGame game({.cars = {1, 2}, .maxCar = 2, .gold = "600", .guide = GuideState::Merge});
    for (const GuideState step : {GuideState::GetCar2, GuideState::GetCar3}) {
        game.WaitFor("GuideHint");
        EXPECT_EQ(GuideManager::State(), step);
        game.Tap("BtnGetCar");
    }
    game.Wait(0.6);
    game.ExpectNo("GuideBg");
}
