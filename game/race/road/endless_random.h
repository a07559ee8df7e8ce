#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/text_tables/descs.h"
#include "game/race/road/map_grid.h"

/// A run of group ids that share one weight.
struct WeightData {
    /// Both ends included.
    WeightData(int startIndex, int endIndex, int entryWeight);

    int Count() const { return static_cast<int>(datas.size()); }
    void Add(int data) { datas.push_back(data); }
    void Remove(int data);
    bool Contain(int data) const;

    std::vector<int> datas;
    int weight;
    std::string rangeStr;  ///< "101-105,3"
};

/// Walks the regions of the "endless" table as the road grows, and draws its groups: by turns one
/// that runs forward and one that runs right. After the last region comes the first again.
class EndlessRandom {
public:
    using Candidates = std::vector<WeightData>;

    /// The group to lay at that length of road. Nothing, with an error, when its region has no
    /// range or nothing to offer.
    std::optional<int> CreateGoupId(float roadLength);

    /// Draws from a text such as "101-105,3;110,1".
    static std::optional<int> CreateGoupId(std::string_view rangeStr);

    /// Skips the parts that it cannot read.
    static Candidates CreateCurWeightDatas(std::string_view rangeStr);

    /// Moves on to the next region that lasts beyond `roadLength` once it has reached the end of
    /// this one; the region begins there. Stays on one without a range when the table has no other.
    const EndlessDesc& GetCurRegionId(float roadLength);

    int GetRegionId() const { return regionDesc.ID; }
    int GetRegionColor() const { return regionDesc.sceneColor; }
    int GetRegionWeather() const { return regionDesc.weather; }
    float GetRegionSpeed() const { return regionDesc.speed; }
    /// Where the region began.
    float GetLastRange() const { return lastRange; }

    void Reset();

private:
    E_MapGridDir GetCurDir();
    static const std::string& GetCurRangeStr(const EndlessDesc& desc, E_MapGridDir dir);
    static int GetTotalWeight(const Candidates& candidates);
    static const WeightData& GetWeightRandomData(const Candidates& candidates, int totalWeight);
    static const WeightData& GetRandomWeightData(const Candidates& candidates) {
        return GetWeightRandomData(candidates, GetTotalWeight(candidates));
    }
    static std::optional<int> CreateRandomGoupId(const std::vector<int>& candidates);
    static int GetRandomIntValue(int maxValue);

    E_MapGridDir lastDir = E_MapGridDir::Auto;
    EndlessDesc regionDesc{};
    float totalRange = 0;  ///< Where the region ends.
    float lastRange = 0;
};
