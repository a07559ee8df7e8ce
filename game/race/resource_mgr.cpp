/*
 * Turns bare names into assets and, for templates, into new instances in the scene. The cached
 * loaders go through Load, which has Fetch look in a cache and read the resource only on the first
 * request, then reports a null. Instantiate and AsRoadItem pass that null on, so a missing name
 * comes out as null at the end of the chain. LoadSprite goes round the caches.
 */
#include "game/race/resource_mgr.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/data/text_tables/table_mgr.h"
#include "game/data/utility/extend_tool.h"
#include "game/race/road/road_item.h"

using namespace engine;

namespace {

constexpr float kSecondsPerEffect = 0.1f;
constexpr std::string_view kNoEffect = "特效不存在:";

/// By bare name. A load that failed leaves a null entry, and is not tried again.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

auto& CarCache = GameStatic<Cache<Template>>();
// Holds roads and road components alike. Fetch leaves the folder out of the key, so a name must be
// unique across both folders; otherwise the second request gets the asset that was loaded first.
auto& RoadCache = GameStatic<Cache<Template>>();
// Effects and way points share this one, under the same rule.
auto& EffectCache = GameStatic<Cache<Template>>();
auto& SceneObjCache = GameStatic<Cache<Template>>();
auto& TexCache = GameStatic<Cache<Texture>>();

template <class T>
const std::shared_ptr<T>& Fetch(Cache<T>& cache, std::string_view folder, std::string_view name) {
    // std::less<> lets the map compare a string_view directly, so a hit builds no string.
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, Resources::Load<T>(std::string(folder).append(name))).first;
    // The reference stays valid while other names are added, because a map does not move its
    // entries.
    return found->second;
}

template <class T>
const std::shared_ptr<T>& Load(Cache<T>& cache, std::string_view folder, std::string_view name,
                               std::string_view complaint) {
    const std::shared_ptr<T>& asset = Fetch(cache, folder, name);
    if (!asset) Console::Error(std::string(complaint).append(name));
    return asset;
}

Node* Instantiate(const std::shared_ptr<Template>& stored, Node* parent) {
    return stored ? &stored->Instantiate(parent) : nullptr;
}

RoadItem* AsRoadItem(Node* node) {
    return node ? &ExtendTool::AddMissingComponent<RoadItem>(*node) : nullptr;
}

}  // namespace

Node* ResourceMgr::LoadCar(std::string_view name, Node* parent) {
    return Instantiate(Load(CarCache, cfg_CarPath, name, "车不存在:"), parent);
}

RoadItem* ResourceMgr::LoadRoad(std::string_view name, Node* parent) {
    RoadItem* item =
        AsRoadItem(Instantiate(Load(RoadCache, cfg_RoadPath, name, "路块不存在:"), parent));
    if (item) item->SetType(name);
    return item;
}

Node* ResourceMgr::LoadRoadComponent(std::string_view name, Node* parent) {
    return Instantiate(Load(RoadCache, cfg_RoadComponentPath, name, "路组件不存在:"), parent);
}

Node* ResourceMgr::LoadEffect(std::string_view name, Node* parent) {
    return Instantiate(Load(EffectCache, cfg_EffectPath, name, kNoEffect), parent);
}

Node* ResourceMgr::LoadWayPoint(std::string_view name, Node* parent) {
    return Instantiate(Load(EffectCache, cfg_WayPointPath, name, "路点不存在:"), parent);
}

RoadItem* ResourceMgr::LoadSceneObj(std::string_view name, Node* parent) {
    return AsRoadItem(
        Instantiate(Load(SceneObjCache, cfg_SceneObjPath, name, "场景物品不存在:"), parent));
}

std::shared_ptr<Texture> ResourceMgr::LoadRoadTexture(std::string_view name) {
    return Load(TexCache, cfg_RoadTexPath, name, "贴图不存在:");
}

// Takes a whole path, with no folder put before it.
std::shared_ptr<Sprite> ResourceMgr::LoadSprite(std::string_view path) {
    const auto stored = Resources::Load<Template>(path);
    const auto* renderer = stored ? stored->Root().Get<SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite : nullptr;
}

Routine ResourceMgr::LoadAllEffect(std::function<void()> LoadCallBack) {
    for (const EffectDesc& row : Game::TableMgr::GetInstance().GeEffectDescList()) {
        // Only a name that is not cached yet costs a wait, so a second run goes straight through
        // without calling back.
        if (!EffectCache.contains(row.Name)) {
            Fetch(EffectCache, cfg_EffectPath, row.Name);
            co_await Seconds(kSecondsPerEffect);
            if (LoadCallBack) LoadCallBack();
        }
        // The name is cached by now, so this loads nothing; it only reports a null entry,
        // including one left by an earlier request.
        Load(EffectCache, cfg_EffectPath, row.Name, kNoEffect);
    }
}
