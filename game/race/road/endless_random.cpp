/*
 * Picks the next group of road in three steps: the length of road gives the region, the
 * alternating direction gives one of its two texts, and a weighted draw on that text gives the id.
 * The current region, its end and the last direction are kept between calls, so each successful
 * draw depends on those before it. Parsing and drawing are static and use none of that state.
 */
#include "game/race/road/endless_random.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/data/text_tables/table_mgr.h"

using namespace engine;

WeightData::WeightData(int startIndex, int endIndex, int entryWeight)
    : weight(entryWeight), rangeStr(Format("{0}-{1},{2}", startIndex, endIndex, entryWeight)) {
    // The counter is 64 bits wide so that the loop also ends when endIndex is the largest int.
    // With endIndex below startIndex no id is added, and the draw passes over such an entry.
    for (int64_t id = startIndex; id <= endIndex; ++id) Add(static_cast<int>(id));
}

void WeightData::Remove(int data) {
    if (const auto found = std::ranges::find(datas, data); found != datas.end()) datas.erase(found);
}

bool WeightData::Contain(int data) const { return std::ranges::find(datas, data) != datas.end(); }

std::optional<int> EndlessRandom::CreateGoupId(float roadLength) {
    const EndlessDesc& region = GetCurRegionId(roadLength);
    if (region.range <= 0) {
        Console::Error(Format("Endless region '{0}' has no range.", region.ID));
        return {};
    }
    const std::string& text = GetCurRangeStr(region, GetCurDir());
    const std::optional<int> groupId = CreateGoupId(text);
    if (!groupId)
        Console::Error(Format("Endless region '{0}' offers no group in '{1}'.", region.ID, text));
    return groupId;
}

// Draws twice: first an entry by weight, then an id within it with equal chances. In
// "101-105,3;110,1" the first entry comes up 3 times in 4, so each of its five ids has 3 in 20,
// and 110 has 1 in 4.
std::optional<int> EndlessRandom::CreateGoupId(std::string_view rangeStr) {
    const Candidates candidates = CreateCurWeightDatas(rangeStr);
    if (candidates.empty()) return {};
    return CreateRandomGoupId(GetRandomWeightData(candidates).datas);
}

std::optional<int> EndlessRandom::CreateRandomGoupId(const std::vector<int>& candidates) {
    if (candidates.empty()) return {};
    return candidates[GetRandomIntValue(static_cast<int>(candidates.size()))];
}

EndlessRandom::Candidates EndlessRandom::CreateCurWeightDatas(std::string_view rangeStr) {
    Candidates candidates;
    for (std::string_view part : Split(rangeStr, ';')) {
        const std::vector<std::string_view> pieces = Split(part, ',');
        if (pieces.size() < 2) continue;
        const std::vector<std::string_view> ends = Split(pieces[0], '-');
        const std::optional<int> start = TryParseInt(ends[0]), weight = TryParseInt(pieces[1]);
        // "110" and "110-" both mean the single id 110. An end that is there but is no number
        // drops the part.
        const auto end = ends.size() > 1 && !ends[1].empty() ? TryParseInt(ends[1]) : start;
        if (start && end && weight) candidates.emplace_back(*start, *end, *weight);
    }
    return candidates;
}

const EndlessDesc& EndlessRandom::GetCurRegionId(float roadLength) {
    Game::TableMgr& tables = Game::TableMgr::GetInstance();
    // A region without a range is passed over. One round of the table is enough to find one that
    // lasts, and a table with none would otherwise be walked for ever.
    const size_t mostSteps = tables.GetEndlessDescList().size() + 1;
    // Both lengths are 0 after Reset, so the first call already moves on to region 1. A region
    // begins at the length asked for, not where the last one ended: if one ends at 500 and the
    // call comes at 520, the next, with range 300, ends at 820.
    for (size_t step = 0; roadLength >= totalRange && step < mostSteps; ++step) {
        lastRange = roadLength;
        regionDesc = tables.GetEndlessDesc(std::max(regionDesc.ID, 0) + 1);
        totalRange = roadLength + regionDesc.range;
    }
    return regionDesc;
}

// Clearing the ID and the end is enough to make the next draw load region 1. Until then the
// colour, weather and speed are still those of the old region.
void EndlessRandom::Reset() {
    regionDesc.ID = 0;
    lastDir = E_MapGridDir::Auto;
    totalRange = lastRange = 0;
}

E_MapGridDir EndlessRandom::GetCurDir() {
    return lastDir = lastDir == E_MapGridDir::Forward ? E_MapGridDir::Right : E_MapGridDir::Forward;
}

const std::string& EndlessRandom::GetCurRangeStr(const EndlessDesc& desc, E_MapGridDir dir) {
    return dir == E_MapGridDir::Forward ? desc.groupLeft : desc.groupRight;
}

// Must leave out the same entries as GetWeightRandomData, or the draw would not fit the weights
// that it walks through.
int EndlessRandom::GetTotalWeight(const Candidates& candidates) {
    int total = 0;
    for (const WeightData& entry : candidates)
        if (entry.Count() > 0) total += entry.weight;
    return total;
}

const WeightData& EndlessRandom::GetWeightRandomData(const Candidates& candidates,
                                                     int totalWeight) {
    int drawn = GetRandomIntValue(totalWeight);
    for (const WeightData& entry : candidates) {
        if (entry.Count() == 0) continue;
        // With weights 3 and 1, a draw of 2 takes the first entry; a draw of 3 leaves 0, which
        // takes the second.
        if (drawn < entry.weight) return entry;
        drawn -= entry.weight;
    }
    // Needs a list that is not empty, which CreateGoupId has checked. If every entry is without
    // ids, this returns one of them, and CreateRandomGoupId then gives nothing.
    return candidates.back();
}

int EndlessRandom::GetRandomIntValue(int maxValue) { return Random().Next(maxValue); }
