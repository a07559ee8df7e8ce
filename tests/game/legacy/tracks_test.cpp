/*
 * Tests the road from its smallest parts up to whole races: the measure of progress on one
 * stretch, the choice and layout of pieces, the two builders, and finally many levels driven to
 * the end. The builders take their pieces from the assets of an entered race, so Enter must come
 * before LoadedPiece and AddBuilder. The level runs are repeated at two frame rates.
 */
#include <cstdio>
#include <cstdlib>
#include <set>

#include "game/legacy/track/check_point_data.h"
#include "tests/game/legacy/level_game.h"
#include "tools/content/tracks/layout.h"

namespace {

using namespace engine;
using namespace GameElement;
using CarState = BaseCar::CarState;

TEST(CheckPointData, MeasuresACarAlongItsStretch) {
    const CheckPointData second(1, 5, {0, 0, 10}, {0, 0, 20}, {0, 0, 10}, false);
    // The stretch index counts a million and each unit along it ten: 1 * 1,000,000 + 2.5 * 10. The
    // 3 units to the side do not matter, and a car just before the start gets slightly less than
    // the million.
    EXPECT_EQ(second.GetOrderValue({3, 0, 12.5f}), 1'000'025);
    EXPECT_EQ(second.GetOrderValue({0, 0, 9}), 1'000'000 - 10);
    // Halfway along stretch 1 of 5 is (1 + 0.5) / (5 - 1) = 0.375. Beyond its end the share stops
    // at 1, giving 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(second.GetGamePercent({0, 0, 15}), 0.375f);
    EXPECT_FLOAT_EQ(second.GetGamePercent({0, 0, 99}), 0.5f);
    EXPECT_EQ(CheckPointData(4, 5, {}, kForward, kForward, true).GetGamePercent({}), 1);
    EXPECT_EQ(CheckPointData().GetGamePercent({}), -1);
}

TEST(PieceChooser, NeverTurnsTheRoadAgainstItsMainDirection) {
    const struct {
        Vec3 heading;
        // Heading right, a left quarter leads forward again and a left half turns to the left. A
        // right quarter would point backwards, so it is not among them.
        std::set<Piece> pieces;
    } cases[] = {{kForward, {kStraight, kQuarterLeft, kQuarterRight, kCircleLeft, kCircleRight}},
                 {kRight, {kStraight, kQuarterLeft, kHalfLeft, kCircleLeft}},
                 {-kRight, {kStraight, kQuarterRight, kHalfRight, kCircleRight}}};
    Random random(1);
    for (const auto& c : cases) {
        std::set<Piece> chosen;
        // A thousand draws, so that each allowed piece turns up; the fixed seed makes the result
        // repeatable.
        for (int i = 0; i < 1000; ++i)
            chosen.insert(PieceChooser().GetNextTrack(kForward, c.heading, false, random).value());
        EXPECT_EQ(chosen, c.pieces);
        EXPECT_EQ(PieceChooser().GetNextTrack(kForward, c.heading, true, random), kStraight);
    }
}

TEST(TrackLayout, SeesARoadThatRunsIntoItself) {
    content::tracks::Course course{.width = 9};
    course.pieces.resize(kFinish + 1, {.leadIn = 12});
    course.pieces[kQuarterLeft] = {.turn = -90, .radius = 10};
    course.pieces[kHalfLeft] = {.turn = -180, .radius = 10};
    // The half turn brings the road back 2 * 10 = 20 beside itself, clear of its width of 9.
    // Another quarter to the left then leads it across the first straight.
    EXPECT_FALSE(CrossesItself(course, {kStart, kStraight, kHalfLeft, kStraight, kStraight}));
    EXPECT_TRUE(CrossesItself(course, {kStart, kStraight, kHalfLeft, kQuarterLeft, kStraight}));
}

std::shared_ptr<Template> LoadedPiece(Piece piece) {
    const auto path = GameRaceData::GetTrackPrefabPath(GameRaceData::TrackNames[piece]);
    // at() throws when the entered race has not loaded this piece.
    return std::static_pointer_cast<Template>(
        LevelGame::Assets().GameDataToLoad->AssetDic.at(path));
}

template <class Builder>
Builder& AddBuilder() {
    auto& builder = Node::Create("Builder").Add<Builder>();
    // The turns are the pieces numbered below kStraight, so a place in TrackElements equals the
    // value of its Piece.
    for (int turn = 0; turn < kStraight; ++turn)
        builder.TrackElements.push_back(LoadedPiece(static_cast<Piece>(turn)));
    builder.StraightTrack = LoadedPiece(kStraight);
    builder.StartTrack = LoadedPiece(kStart);
    return builder;
}

TEST(TrackBuilders, TheMakerJoinsAndRatesItsPieces) {
    LevelGame game;
    game.Enter(3);
    auto& maker = AddBuilder<RandomRoadMaker>();
    maker.Root = maker.GetNode();
    maker.WinTrack = LoadedPiece(kFinish);
    maker.RandomSeed = 5;
    maker.TotalTurns = 10;
    maker.QuarCirclePercent = 10'000;
    maker.StraightPercent = maker.HalfCirclePercent = maker.BridgeCirclePercent = 0;

    // Ten quarter turns, and a straight between each two.
    EXPECT_EQ(maker.MakeMap(), 20 * 100 / 29);
    // The node's name holds the seed and the rating: 2000 / 29 is 68 in whole numbers.
    const auto pieces = maker.Root->Find("Track_5_68")->GetAllInChildren<BaseTrack>();
    // Start, ten turns, nine straights and finish. Turns are at the odd places, so 19 is the
    // tenth, with index 9.
    ASSERT_EQ(pieces.size(), 21);
    for (size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_LT(glm::distance(pieces[i]->InPosition(), pieces[i - 1]->OutPosition()), 0.01f);
        EXPECT_GT(glm::dot(pieces[i]->InDirection(), pieces[i - 1]->OutDirection()), 0.9999f);
    }
    EXPECT_EQ(pieces[19]->TurnIndex, 9);
}

TEST(TrackBuilders, TheEndlessRoadStopsWhereNoPieceFits) {
    LevelGame game;
    game.Enter(3);
    auto& map = AddBuilder<GameMapManager>();
    map.InitTrackNum = map.BufferTrackNum = 5;
    // Directly against the main direction, 180 degrees off, no piece is allowed. Only the start is
    // laid, and updating adds nothing.
    map.CreateDirection = -kForward;
    map.InitMap();
    map.UpdateMap();
    game.ExpectLog("DeltaAngle180");
    EXPECT_EQ(map.GetNode().GetAllInChildren<BaseTrack>().size(), 1);
}

/// A few tracks, or with CORVANE_TRACKS="first last" all of those.
std::vector<int> LevelsToTry() {
    int first = 0, last = 0;
    const char* range = std::getenv("CORVANE_TRACKS");
    // Both numbers must be readable, or the short list is used. "40 42" gives 40, 41 and 42.
    if (!range || std::sscanf(range, "%d %d", &first, &last) != 2) return {2, 3, 11, 21, 120, 249};
    std::vector<int> levels;
    while (first <= last) levels.push_back(first++);
    return levels;
}

class Tracks : public testing::TestWithParam<int> {};

TEST_P(Tracks, AreFinishedByRivals) {
    for (const int level : LevelsToTry()) {
        LevelGame game(GetParam());
        // Goes through cars 1 to 31: level 120 leaves 27 and takes car 28.
        game.Enter(level, level % 31 + 1);
        game.Car().IfAutoPlay = true;
        game.Race().InitGame();
        std::vector<Ref<BaseCar>> cars = game.Race().AICars;
        // Without rivals, the player's own car, which drives itself here, is watched instead.
        if (cars.empty()) cars.push_back(game.Car());
        const auto count = [&](CarState state) {
            return std::ranges::count(cars, state, [](auto& car) { return car->CurrentState; });
        };
        const auto allDone = [&] {
            return count(CarState::Finish) + count(CarState::Dead) == std::ssize(cars);
        };
        EXPECT_TRUE(game.WaitUntil(allDone, 180)) << "level " << level;
        // Single cars may be lost, but a track that none can finish fails.
        EXPECT_GT(count(CarState::Finish), 0) << "level " << level;
    }
}

TEST_P(Tracks, ForgiveAFingerThatIsSixtyMillisecondsOff) {
    for (const int level : LevelsToTry()) {
        LevelGame game(GetParam());
        game.Enter(level, level % 31 + 1);
        // Moves the autopilot's timing by up to 0.06 seconds either way, drawn anew at each call.
        // Drive also returns false when the car is lost.
        EXPECT_TRUE(game.Drive([&](int) { return game.chance.Range(-0.06f, 0.06f); }))
            << "level " << level;
    }
}

// The parameter is the frame rate given to LevelGame, so both suites run at 30 and at 60.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Tracks, testing::Values(30, 60));

}  // namespace
