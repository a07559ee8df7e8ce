// Writes the planner's roads down as the race's tables.

#include "engine/base/text.h"
#include "tools/content/roads/planner.h"
#include "tools/content/tables/tables.h"

namespace content::roads {
namespace {

using engine::Format;
using Cells = std::vector<std::string>;

constexpr size_t kMostBlocks = 99;
constexpr int kCandidatesPerRegion = 24;
constexpr size_t kLooksBetweenRepeats = 4;
constexpr float kPickupReach = 2.1f;
constexpr int kRewardPerDiamond = 100;

Cells TextsOf(const auto&... values) { return {engine::ToText(values)...}; }

/// A table whose rows are numbered from 1, and may end in any number of blocks.
class Table {
public:
    // The column count is taken before the columns are moved away, which holds because
    // m_FixedColumns is declared ahead of m_Sheet. `name` is kept as a view, so its text must
    // outlive the table.
    Table(std::string_view name, Cells columns, int origin)
        : m_Name(name), m_FixedColumns(columns.size()), m_Sheet(std::move(columns), origin) {}

    /// Returns the new row's id.
    int Add(const Cells& cells) {
        const int id = static_cast<int>(m_Sheet.rows.size()) + 1;
        Cells& row = m_Sheet.Add(id).cells;
        row.insert(row.end(), cells.begin(), cells.end());
        if (row.size() < m_Sheet.rows.front().cells.size())
            Fail(id, "has fewer blocks than the first, and would take over the rest of those");
        if (row.size() > m_FixedColumns + kMostBlocks) Fail(id, "has too many blocks");
        // The header grows to the longest row: with 4 fixed columns, a row of 6 cells adds block1
        // and block2.
        for (Cells& columns = m_Sheet.columns; columns.size() < row.size();)
            columns.push_back(Format("block{0}", columns.size() - m_FixedColumns + 1));
        return id;
    }

    /// The id of the row with these cells, which is added the first time.
    int Share(const Cells& cells) {
        // A new key starts at 0, which is no row's id. Rows that go through Add() directly are not
        // remembered here, so they are not shared.
        int& id = m_Shared[cells];
        return id != 0 ? id : id = Add(cells);
    }

    void Emit(Source& source) const { EmitTextTable(source, m_Name, m_Sheet); }

private:
    void Fail(int id, std::string_view fault) const {
        FailAt(m_Sheet.origin, Format("Row {0} of '{1}' {2}.", id, m_Name, fault));
    }

    std::string_view m_Name;
    size_t m_FixedColumns;
    Sheet m_Sheet;
    std::map<Cells, int> m_Shared;
};

// Levels become rows of `road` and regions rows of `endless`; both name rows of `gridgroup`, which
// in turn name rows of `grid` and `sceneobj`. The lower rows are added first, since the upper ones
// need their ids.
class RoadTables {
public:
    RoadTables(const Rules& rules, int origin) : m_Rules(rules), m_Origin(origin) {
        // The first group fills the others' empty cells and is read for the finish: keep it bare.
        const auto plain = static_cast<int>(rules.tiles.plain.x);
        m_Groups.Share(GroupOf({false, 6, {{plain, 12}}}));
    }

    // Row ids match the levels only if these come from 1 upwards without gaps, and NextLook()
    // counts on that order too. The first level's road sets the least number of straights for the
    // later ones, because Table::Add() refuses a shorter row.
    void AddLevel(int level) {
        const Stage stage = m_Rules.At(level);
        const Look& look = NextLook(level);
        // Cut, not rounded: a blended 2.9 pays 2 diamonds and a reward of 200.
        const auto diamonds = static_cast<int>(stage.diamonds);
        Cells row = TextsOf(diamonds * kRewardPerDiamond, diamonds, look.color,
                            engine::ToText(stage.speed, "0.##"), look.weather);
        for (const Straight& straight : Planner(m_Rules, stage, SeedOf(level)).Road())
            row.push_back(engine::ToText(m_Groups.Share(GroupOf(straight))));
        m_Roads.Add(row);
    }

    // `region` must be the element of m_Rules.regions itself, not a copy, because the first one is
    // recognised by its address.
    void AddRegion(const Look& region) {
        const Stage stage = m_Rules.At(region.level);
        Planner planner(m_Rules, stage, SeedOf(-region.level));
        const auto candidates = [&](bool right) {
            int last = 0;
            // Add() rather than Share(), so that the ids run without a gap and a range can name
            // them: if the last is 125, the text is 102-125,1.
            for (int i = 0; i < kCandidatesPerRegion; ++i)
                last = m_Groups.Add(GroupOf(planner.Any(right)));
            return Format("{0}-{1},1", last - kCandidatesPerRegion + 1, last);
        };
        const std::string forward = candidates(false), right = candidates(true);
        const auto add = [&](int range, const std::string& first) {
            m_Regions.Add(TextsOf(range, first, right, static_cast<int>(stage.speed), 0,
                                  region.weather, region.color));
        };
        // The car needs a straight to start on, which is a region of one group.
        if (&region == &m_Rules.regions.front())
            add(1, Format("{0},1", m_Groups.Share(GroupOf(planner.Start()))));
        add(region.length, forward);
    }

    void Emit(Source& source) const {
        for (const Table* table : {&m_Roads, &m_Regions, &m_Groups, &m_Grids, &m_Pickups})
            table->Emit(source);
    }

private:
    // The shift binds before the xor, so different parts of one seed give different inputs. A
    // negative part is sign-extended and flips the upper half as well.
    uint64_t SeedOf(int part) const {
        return engine::Random(static_cast<uint64_t>(m_Rules.seed) << 32 ^ part).NextBits();
    }

    /// The look that comes in at that level, or else any whose colour has not been seen lately.
    const Look& NextLook(int level) {
        std::vector<const Look*> fresh;
        for (const Look& look : m_Rules.looks)
            if (look.level < level && std::ranges::count(m_LatestColors, look.color) == 0)
                fresh.push_back(&look);
        // A look's own level overrides the list, even if its colour was just seen. If two looks
        // share a level, the first is taken and the other joins the choice from the next level on.
        const auto debut = std::ranges::find(m_Rules.looks, level, &Look::level);
        if (debut != m_Rules.looks.end()) fresh = {&*debut};
        if (fresh.empty()) FailAt(m_Origin, Format("Too few looks for level {0}.", level));

        const Look& look = *fresh[m_LookChance.Next(static_cast<int>(fresh.size()))];
        m_LatestColors.push_back(look.color);
        // The last four colours are barred, so one used at level 5 can return at level 10 at the
        // earliest, debuts aside.
        if (m_LatestColors.size() > kLooksBetweenRepeats) m_LatestColors.pop_front();
        return look;
    }

    Cells GroupOf(const Straight& straight) {
        const std::string desc = Format("{0} {1}x{2}", straight.right ? "Right" : "Forward",
                                        straight.Length(), straight.width);
        Cells row = TextsOf(desc, 0, straight.pickup ? PickupOn(straight) : 0);
        for (const Straight::Tile& tile : straight.tiles) {
            row.push_back(engine::ToText(m_Grids.Share(
                TextsOf(tile.kind, int{straight.right}, 0, tile.length, straight.width, 0, 0, 0))));
        }
        return row;
    }

    int PickupOn(const Straight& straight) {
        const Pickup& pickup = *straight.pickup;
        // An odd width keeps its half: 5 gives -2.5. Width and direction are part of the row, so
        // one pickup may need several rows.
        const float middle = static_cast<float>(straight.width) / -2;
        return m_Pickups.Share(TextsOf(pickup.name, kPickupReach, pickup.type, pickup.value,
                                       Format(straight.right ? "0|0|{0}" : "{0}|0|0", middle),
                                       straight.right ? "0|270|0" : "0|180|0", 0));
    }

    const Rules& m_Rules;
    int m_Origin;
    // Declared after m_Rules, which SeedOf() reads. With a stream of its own, the choice of looks
    // does not depend on how the roads are drawn.
    engine::Random m_LookChance{SeedOf(0)};
    std::deque<int> m_LatestColors;

    Table m_Roads{
        "road", {"ID", "reward", "diamonds", "sceneColor", "speedmax", "weather"}, m_Origin};
    Table m_Regions{
        "endless",
        {"id", "range", "groupLeft", "groupRight", "speed", "addSpeed", "weather", "sceneColor"},
        m_Origin};
    Table m_Groups{"gridgroup", {"id", "desc", "showInEditor", "sceneObjID"}, m_Origin};
    Table m_Grids{
        "grid",
        {"id", "resId", "dir", "align", "length", "width", "height", "liftHeight", "block"},
        m_Origin};
    Table m_Pickups{"sceneobj",
                    {"ID", "Name", "Dis", "EventType", "EventParam", "RelativePos", "RelativeAngle",
                     "GridGroupID"},
                    m_Origin};
};

void ImportRoads(Source& source) {
    const auto rules = source.Read<Rules>(source.ReadYaml());
    // Rules::At() falls back on the first or last stage and the planner draws an index into the
    // other two lists, so none may be empty.
    if (rules.stages.empty() || rules.pickups.empty() || rules.tiles.ornaments.empty())
        source.Fail(1, "Roads need stages, pickups and ornaments.");
    if (!std::ranges::is_sorted(rules.stages, {}, &Stage::level))
        source.Fail(1, "The stages must be in the order of their levels.");

    RoadTables tables(rules, source.Origin(1));
    for (int level = 1; level <= rules.stages.back().level; ++level) tables.AddLevel(level);
    for (const Look& region : rules.regions) tables.AddRegion(region);
    tables.Emit(source);
}

CONTENT_IMPORTER(".roads.yaml", ImportRoads);

}  // namespace
}  // namespace content::roads
