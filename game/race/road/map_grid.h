#pragma once

#include <deque>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"

inline constexpr const char* kRoadLayer = "Road";

/// The finish tile's kind, texture and name. A car knows the finish by it.
inline constexpr const char* kFinishKind = "zhongdian";

enum class E_MapGridDir {
    Forward,  ///< Along -Z.
    Right,    ///< Along -X.
    Auto,     ///< Of the origin, which suits both.
};

/// Which edge stays in line with the tile before, when the road narrows or widens.
enum class E_MapGridAligne { Left, Right };

/// One tile of a road.
struct MapGrid {
    /// For a width or length: the kind's own. For a height: 0.
    static constexpr float kStandard = -1;

    /// Where it belongs in the road.
    struct Place {
        int index = 0;  ///< From 1; its node is named after it. 0 for the finish.
        int gridId = 0;
        int groupIndex = 0;
        int groupId = 0;
        int groupInnerIndex = 0;
    };

    MapGrid(Place place, int kind, E_MapGridDir way, float across, float along, float y = 0,
            float lift = 0, E_MapGridAligne alignment = E_MapGridAligne::Left);

    bool IsForward() const { return dir == E_MapGridDir::Forward; }

    /// Its corner towards +X and +Z, once it is laid.
    engine::Vec3 position() const { return _position; }
    float GetPosX() const { return _position.x; }
    float GetPosZ() const { return _position.z; }
    void SetPositon(float x, float z) { _position = {x, height, z}; }

    /// The ground that it covers, in X and Z.
    engine::Rect Area() const;

    int index, gridId, groupIndex, groupId, groupInnerIndex;
    E_MapGridDir dir;
    E_MapGridAligne aligne;
    int resId;
    std::string name;  ///< Of its kind's template.
    float width, height, length;
    float standLength, standWidth;  ///< The size that the kind is modelled at.
    float scaleLength, scaleWidth;
    float scaleX, scaleZ;                 ///< Along the world's axes.
    float liftHeight;                     ///< The height of a finish that follows it.
    engine::Ref<engine::Node> roadTrans;  ///< Empty while it is not laid, and for a gap.

private:
    engine::Vec3 _position{};
};

/// Stands before the first tile, and is never laid.
struct OriginMapGrid : MapGrid {
    explicit OriginMapGrid(E_MapGridDir way) : MapGrid({}, 0, way, 0, 0) {}
};

/// The finish.
struct FinalMapGrid : MapGrid {
    FinalMapGrid(const MapGrid& last, float across, float along);
};

/// Tiles stay where they are while others are added behind or dropped in front.
using MapGrids = std::deque<MapGrid>;

/// The road that is being laid, and its look.
struct MapInfo {
    MapInfo(int sceneColorId, MapGrids roadGrids, int weatherId, std::string finishKind);

    void SetSceneColor(int sceneColorId);
    void SetSceneWeather(int weatherId) { weather = weatherId; }

    engine::Color skyColor;
    int weather;
    std::string roadTexture;
    std::string finalTexture;
    MapGrids mapGrids;
};
