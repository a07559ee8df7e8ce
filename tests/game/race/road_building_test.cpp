/*
 * Builds roads from small tables that the tests write themselves and checks where tiles lie, how
 * they are reused and which group an endless run draws next. Table() writes and loads a table
 * under its name, so it has to run before the object that reads it is used. Errors are checked
 * through the stage's log, whose Take() gives the number of matching entries.
 */
#include <map>

#include "engine/render/renderers/mesh_renderer.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/race/car/map_normal_speed.h"
#include "game/race/resource_mgr.h"
#include "game/race/road/endless_random.h"
#include "game/race/road/map_creator_group.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

/// The real tiles, with tables of the test's own.
class RoadBuilding : public testing::Test, public Stage {
protected:
    /// Cells are set apart by "|".
    void Table(const std::string& name, const std::string& text) {
        // Cells are separated by tabs in the file, so a cell in these tests cannot contain "|"
        // itself.
        dataDir.Write(name, ReplaceAll(text, "|", "\t"));
        Game::TableMgr::LoadTable(dataDir / name, name, {}, /*isAbsolutePath=*/true);
    }

    void Regions(const std::string& rows) {
        Table("endless",
              "id|range|groupLeft|groupRight|speed|addSpeed|weather|sceneColor\n" + rows);
    }
};

TEST_F(RoadBuilding, TilesAlignAndTurnFromTheOrigin) {
    for (const std::string name : {"gridres", "scenecolor"})
        Game::TableMgr::LoadTable("Data/" + name, name, {}, false);
    Table("gridgroup",
          "id|desc|showInEditor|sceneObjID|block1|block2|block3|block4|block5|block6|block7\n"
          "1|All|0|0|1|2|3|4|5|6|7");
    Table("grid",
          "id|resId|dir|align|length|width|height|liftHeight|block\n"
          "1|1|0|1|30|10|0|0|0\n"  // Forward.
          "2|1|0|1|-1|-1|-1\n"     // The kind's own size, narrower, in line on the right.
          "3|14|0|0|30|10\n"       // A gap, in line on the left.
          "4|1|1|0|20|8\n"         // A turn.
          "5|1|1|0|20|6|2\n"       // Narrower again, and higher.
          "6|1|1|1|20|4\n"
          "7|1|0|0|20|5");
    GridMeshBuffer tiles;
    MapCreatorGroup road(tiles);
    road.CreateGroupMap(1, 1);

    // A position is the corner with the greatest x and z, since the road runs towards the negative
    // side. Tile 3 spans x from -14 to -4 and ends at z -66. Tile 4 turns there with a width of 8,
    // so it begins at x -14 and reaches from z -66 to -58, which gives (-14, 0, -58).
    const Vec3 corners[] = {{0, 0, 0},     {-4, 0, -30},  {-4, 0, -36}, {-14, 0, -58},
                            {-34, 2, -60}, {-54, 0, -60}, {-69, 0, -64}};
    for (const MapGrid& grid : road.mapInfo->mapGrids) {
        EXPECT_EQ(grid.position(), corners[grid.index - 1]) << grid.index;
        // Tile 3 is the gap: it has a place in the records but nothing to show.
        ASSERT_EQ(!grid.roadTrans, grid.index == 3);
        if (!grid.roadTrans) continue;

        // What shows is what the record says, and the texture lies still in the world.
        auto& slab = grid.roadTrans->Require<MeshRenderer>();
        const Bounds shown = *slab.Ground();
        EXPECT_LT(glm::distance(Vec2(shown.min.x, shown.min.z), grid.Area().min), 0.01);
        EXPECT_LT(glm::distance(shown.max, grid.position()), 0.01);
        const MeshVertex& vertex = slab.mesh->Data().vertices.front();
        const Vec3 at = grid.roadTrans->transform.PointToWorld(vertex.position);
        const Material& material = slab.OwnMaterial();
        // The texture repeats every 12 units of the world, so the coordinates may differ from the
        // world position by whole numbers only. Any other remainder would show as a jump where two
        // tiles meet.
        const Vec2 slip =
            vertex.uv * material.textureScale + material.textureOffset - Vec2(-at.z, at.x) / 12.0f;
        EXPECT_LT(glm::distance(slip, glm::round(slip)), 0.001) << grid.index;
    }
    EXPECT_EQ(road.GetStartPos(), Vec3(-5, 0, -14));
    EXPECT_EQ(road.GetNextAutoPoint(0), corners[2]);
    EXPECT_EQ(road.GetNextAutoPoint(2), Vec3(0));
}

TEST_F(RoadBuilding, FreeingByNameReachesTheTileInUse) {
    GridMeshBuffer tiles;
    tiles.GetGrid("lu01")->GetNode().name = "7";
    // Leaves a freed tile that bears the same name as the one taken next. FreeGridByName() must
    // pass over it and reach the tile in use, which GetGrid() then hands out again.
    tiles.FreeAll();
    RoadItem* inUse = tiles.GetGrid("zhongdian");
    inUse->GetNode().name = "7";
    tiles.FreeGridByName("7");
    EXPECT_FALSE(inUse->GetNode().IsActive());
    EXPECT_EQ(tiles.GetGrid("zhongdian"), inUse);

    EXPECT_EQ(tiles.GetGrid("lu99"), nullptr);
    EXPECT_EQ(tiles.GetGrid("lu99"), nullptr);
    EXPECT_EQ(log.Take("路块不存在:lu99"), 2);
}

TEST_F(RoadBuilding, CandidatesAreDrawnByTheWeightOfTheirEntry) {
    std::map<int, int> drawn;
    for (int i = 0; i < 8000; ++i)
        ++drawn[*EndlessRandom::CreateGoupId(";101-103,3;x,1;7-3,9;8;110,1;")];
    // A range shares its weight: 101 to 103 get 1 each out of 3, as much as 110 has, so each of
    // the four expects 8000 / 4 = 2000 draws. The entries without a number, with a reversed range
    // or without a weight are dropped.
    ASSERT_EQ(drawn.size(), 4);
    // The standard deviation is about 39 draws, so a tolerance of 200 leaves chance little room to
    // fail the test.
    for (const auto& [id, count] : drawn) EXPECT_NEAR(count, 2000, 200) << id;
}

TEST_F(RoadBuilding, RegionsFollowEachOtherAndGroupsTakeTurns) {
    Regions("1|200|11,1|12,1|10|0|1|1\n2|300|21,1|22,1");
    EndlessRandom random;
    // Left and right groups alternate from draw to draw, across regions too. The second region
    // counts from the draw that entered it: 210 + 300 = 510, so 509 is still inside and 510 is
    // back in the first.
    const std::pair<float, int> draws[] = {{0, 11}, {199, 12}, {210, 21}, {509, 22}, {510, 11}};
    for (const auto& [length, group] : draws) EXPECT_EQ(random.CreateGoupId(length), group);
    random.Reset();
    EXPECT_EQ(random.CreateGoupId(0.0f), 11);
}

TEST_F(RoadBuilding, ALongGroupOrARegionWithoutRangeIsPassedInOneDraw) {
    Regions(
        "1|200|11,1|12,1|10|0|1|1\n2|0|21,1|22,1|10|0|1|1\n3|-5|31,1|32,1|10|0|1|1\n"
        "4|300|41,1|42,1|10|0|1|1");
    EndlessRandom random;
    // 949 is one short of 650 + 300 = 950, where the first region returns. It now gives 12, its
    // right group, because the fourth draw is a right one. Its 200 end at 1150, and both regions
    // without a range are passed again.
    const struct {
        float length;
        int group, region;
        float began;
    } draws[] = {{0, 11, 1, 0},
                 {650, 42, 4, 650},  // A group of 650 after one region of 200 and two of none.
                 {949, 41, 4, 650},
                 {950, 12, 1, 950},  // After the last row the first again.
                 {1150, 41, 4, 1150}};
    for (const auto& draw : draws) {
        EXPECT_EQ(random.CreateGoupId(draw.length), draw.group) << draw.length;
        EXPECT_EQ(random.GetRegionId(), draw.region) << draw.length;
        EXPECT_EQ(random.GetLastRange(), draw.began) << draw.length;
    }
}

TEST_F(RoadBuilding, ARegionWithoutCandidatesIsAnError) {
    // The first region has no range, so the draw moves on to the second, where the reversed 7-3
    // and the word without a weight leave nothing to choose from. Each draw fails anew and is
    // logged.
    Regions("1|0|1,1|1,1|10|0|1|1\n2|100|7-3,4|none|10|0|1|1");
    EndlessRandom random;
    for (int draw = 0; draw < 3; ++draw) EXPECT_FALSE(random.CreateGoupId(0.0f));
    EXPECT_EQ(log.Take("Endless region '2' offers no group"), 3);
}

TEST_F(RoadBuilding, RegionsThatAllLackARangeAreAnError) {
    Regions("1|0|1,1|1,1|10|0|1|1\n2|-1|1,1|1,1|10|0|1|1");
    EndlessRandom random;
    // A search for the next region with a length would go round these rows without end, so the
    // draw has to notice this and return nothing.
    for (int draw = 0; draw < 2; ++draw) EXPECT_FALSE(random.CreateGoupId(0.0f));
    EXPECT_EQ(log.Take("has no range"), 2);
}

TEST_F(RoadBuilding, AMalformedWindowLeavesTheRoadsOwnSpeed) {
    Table("conf", "key|value\nmin_speed|30\ntrends_scope|5");
    Game::TableMgr::LoadTable("Data/road", "road", {}, false);
    // The minimum of 30 in the table would be easy to see if it were applied, but the result is
    // the road's own 11.5.
    EXPECT_EQ(MapNormalSpeed().GetSpeed(5), 11.5);
    EXPECT_EQ(log.Take("trends_scope"), 1);
}

}  // namespace
