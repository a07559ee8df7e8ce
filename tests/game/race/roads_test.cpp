// Every road can be driven, and none drives itself.

#include <malloc.h>

#include <set>

#include "engine/scene/scene.h"
#include "game/data/game_define.h"
#include "game/data/text_tables/excel_conf.h"
#include "tests/game/race/race_game.h"

namespace {

constexpr float kTolerance = 0.06f;  ///< Seconds early or late.
constexpr int kCars = 31;

/// Drives each level twice: in the clumsiest car, and as badly as allowed in the way that cuts
/// every second corner; then in another car, with errors by chance. Where the speed adapts, the
/// first is at its highest and the second at its lowest.
void ExpectDrivable(const std::vector<int>& levels, int frameRate) {
    RaceGame game(frameRate);
    for (const int level : levels) {
        engine::Random chance(level);
        const drive::Autopilot::Timing worst = [level](int change) {
            return (level + change) % 2 ? kTolerance : -kTolerance;
        };
        const drive::Autopilot::Timing unsteady = [&chance](int) {
            return kTolerance * static_cast<float>(chance.Next(3) - 1);
        };
        for (const bool first : {true, false}) {
            const int car = first ? 1 : level % kCars + 1;
            game.Record().fLastSpeed = Excel_Conf::GetConfigFloatValue(
                first ? Excel_Conf::max_speed : Excel_Conf::min_speed);
            game.Start(level, car);
            const double start = engine::Time::Now();
            const bool finished = game.Drive(first ? worst : unsteady);
            const double seconds = engine::Time::Now() - start;
            EXPECT_TRUE(finished && seconds >= 20 && seconds <= 60)
                << "Level " << level << " in car " << car << " at " << frameRate
                << " frames a second: " << CarMgr::GetInstance().GetCurProgress() << "% after "
                << seconds << " s";
            game.ReturnToGarage();
            game.ForgetLog();
        }
    }
}

TEST(Roads, ASampleCanBeDrivenWithinTheTolerances) {
    for (const int frameRate : {30, 60})
        ExpectDrivable({1, 5, 11, 100, 401, 1200, 2999, 3000}, frameRate);
}

/// All of them, a hundred at a time; docs/content.md tells how to run it.
class RoadSweep : public testing::TestWithParam<int> {};

TEST_P(RoadSweep, DISABLED_EveryRoadCanBeDrivenWithinTheTolerances) {
    std::vector<int> levels;
    for (int i = 0; i < 100; ++i) levels.push_back(GetParam() + i);
    for (const int frameRate : {30, 60}) ExpectDrivable(levels, frameRate);
}
INSTANTIATE_TEST_SUITE_P(From, RoadSweep, testing::Range(1, GameDefine::RoadMax, 100));

TEST(Roads, ACarThatSteersNeverOrFarTooLateFallsOff) {
    RaceGame game;
    for (const int level : {1, 2, 30, 3000}) {
        for (const float lateness : {0.4f, 1000.0f}) {
            game.Start(level);
            EXPECT_FALSE(game.Drive([lateness](int) { return lateness; })) << level;
            game.ReturnToGarage();
        }
    }
}

TEST(Roads, EachDiffersFromItsNeighboursInShapeAndColour) {
    const RaceGame game;
    const std::vector<RoadDesc>& roads = Game::TableMgr::GetInstance().GetRoadDescList();
    ASSERT_EQ(roads.size(), GameDefine::RoadMax);
    std::set<std::vector<int>> shapes;
    for (size_t i = 0; i < roads.size(); ++i) {
        EXPECT_TRUE(shapes.insert(roads[i].blocks).second) << roads[i].ID;
        if (i == 0) continue;
        EXPECT_NE(roads[i].sceneColor, roads[i - 1].sceneColor) << roads[i].ID;
        EXPECT_GE(roads[i].speedmax, roads[i - 1].speedmax) << roads[i].ID;
    }
}

TEST(Roads, NodesAndMemoryLevelOffOverTwoHundredRaces) {
    RaceGame game(30);
    const auto raceAndMeasure = [&game] {
        for (int race = 0; race < 100; ++race) {
            game.Start(race % 20 + 1, race % kCars + 1);
            game.Drive([race](int) { return race % 4 ? 0.5f : 0; });
            game.ReturnToGarage();
            game.ForgetLog();
        }
        int nodes = 0;
        engine::Scene::WalkAll([&](engine::Node& node) {
            nodes += !node.IsWithin(*game.Race().UI_merge);  // Where gifts fill the board.
        });
        return std::pair(nodes, static_cast<double>(mallinfo2().uordblks));
    };
    const auto [nodes, bytes] = raceAndMeasure();
    const auto [laterNodes, laterBytes] = raceAndMeasure();
    RecordProperty("nodes", engine::Format("{0} then {1}", nodes, laterNodes));
    RecordProperty("bytes", engine::Format("{0} then {1}", bytes, laterBytes));
    EXPECT_LE(laterNodes, nodes + 20);  // The two finish effects differ in size.
    EXPECT_LE(laterBytes, bytes + 100'000);
}

}  // namespace
