#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

class RoadItem;

/// Loads what the race shows from the built-in resources, each name once for the whole run. The
/// template loaders give a new instance, under `parent` or at the top of the active scene. A
/// missing name gives null, and an error each time it is asked for.
class ResourceMgr {
public:
    static constexpr std::string_view cfg_CarPath = "Prefab/Car/";
    static constexpr std::string_view cfg_RoadPath = "Prefab/Road/";
    static constexpr std::string_view cfg_RoadComponentPath = "Prefab/RoadComponent/";
    static constexpr std::string_view cfg_EffectPath = "Prefab/Effect/";
    static constexpr std::string_view cfg_RoadTexPath = "Texture/Road/";
    static constexpr std::string_view cfg_WayPointPath = "Prefab/WayPoint/";
    static constexpr std::string_view cfg_SceneObjPath = "Prefab/Other/";

    static engine::Node* LoadCar(std::string_view name, engine::Node* parent = nullptr);
    static RoadItem* LoadRoad(std::string_view name, engine::Node* parent = nullptr);
    static engine::Node* LoadRoadComponent(std::string_view name, engine::Node* parent = nullptr);
    static engine::Node* LoadEffect(std::string_view name, engine::Node* parent = nullptr);
    static engine::Node* LoadWayPoint(std::string_view name, engine::Node* parent = nullptr);
    static RoadItem* LoadSceneObj(std::string_view name, engine::Node* parent = nullptr);

    /// Shared, not copied.
    static std::shared_ptr<engine::Texture> LoadRoadTexture(std::string_view name);

    /// The sprite that the root of the template at `path` shows; null, silently, without one.
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);

    /// Loads the effects of the "Effect" table that are not loaded yet. After each it waits 0.1 s
    /// and calls back.
    static engine::Routine LoadAllEffect(std::function<void()> LoadCallBack);
};
