// How SingleGameManager turns a prepared race into a track and cars.

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/legacy/car/normal_car.h"
#include "game/legacy/managers/single_game_manager.h"
#include "game/legacy/track/track_data.h"
#include "game/legacy/track/triggers.h"

using namespace engine;
using Bastrel::Log;

namespace GameElement {
namespace {

// Thrown by AssetAt and caught in LoadLevelByData, so that the loaders in between need no error
// results; the path is kept for the log.
struct MissingAsset {
    std::string path;
};

// Gives null both for a path that the race does not hold and for an asset of another kind.
template <class Kind>
std::shared_ptr<Kind> FindAsset(const GameRaceData& race, const std::string& path) {
    const auto found = race.AssetDic.find(path);
    return found == race.AssetDic.end() ? nullptr : std::dynamic_pointer_cast<Kind>(found->second);
}

// For assets that the race cannot do without. The reference outlives the local pointer because
// AssetDic shares the ownership, so it is good as long as the race keeps that entry.
template <class Kind>
const Kind& AssetAt(const GameRaceData& race, const std::string& path) {
    const auto asset = FindAsset<Kind>(race, path);
    if (!asset) throw MissingAsset{path};
    return *asset;
}

/// The first tracks are larger, and so wider and gentler.
float ScaleOf(int trackId) {
    // The first step whose lastTrack is not below the id wins, so the steps must stay in ascending
    // order. Track 0 gets 1.5, track 3 passes over {2, 1.4} and gets 1.3, and from track 10 on the
    // scale is 1.
    constexpr struct {
        int lastTrack;
        float scale;
    } kSteps[] = {{-1, 1.4f}, {0, 1.5f}, {2, 1.4f}, {4, 1.3f}, {7, 1.2f}, {9, 1.1f}};
    for (const auto& step : kSteps)
        if (trackId <= step.lastTrack) return step.scale;
    return 1;
}

struct Grid {
    size_t rivals;
    size_t firstSlot = 0;
};

// The rivals fill consecutive slots of AICarTrans from firstSlot on. On track 3 two rivals stand
// on slots 2 and 3; on track 12 four stand on slots 0 to 3; from track 20 on every listed car
// races.
Grid GridOf(const GameRaceData& race) {
    if (race.TrackId <= 0) return {0};
    if (race.TrackId < 5) return {2, 2};
    return {race.TrackId < 20 ? 4 : race.AiCarIds.size()};
}

Node& CreateTrackByInfo(const GameRaceData& race, const TrackData& data, Node& parent) {
    // The node is named after the last part of the path: "a/b" gives "b". Without a slash rfind
    // returns npos, which wraps to 0 when 1 is added, so the whole name is kept.
    TrackChain chain(Node::Create(data.name.substr(data.name.rfind('/') + 1), &parent));
    for (const std::string& piece : data.TrackNames)
        chain.Append(AssetAt<Template>(race, GameRaceData::GetTrackPrefabPath(piece)));
    return chain.Root();
}

// Matches any part of a name, and leaves `node` itself alone, so a track whose own name contains
// the word is not switched off as a whole.
void EnableElmentByName(Node& node, std::string_view nodeName, bool ifEnable) {
    node.Walk([&](Node& below) {
        if (&below != &node && below.name.find(nodeName) != std::string::npos)
            below.SetActive(ifEnable);
    });
}

template <class Kind>
void EnableElementsByTag(bool ifEnable, std::string_view tag) {
    for (Kind* component : Scene::FindAll<Kind>())
        if (component->GetNode().tag == tag) component->GetNode().SetActive(ifEnable);
}

}  // namespace

// Runs as a routine from OnStart and looks once a frame whether the assets are in. If
// LoadLevelByData gives up, it leaves currentGameData null and the InitGame after it returns at
// once.
Routine SingleGameManager::LoadPreparedRace() {
    const auto assets = DataModuleManager::Instance().GetDataModule<PlayerAssetsDataModule>(
        DataNames::PlayerAssets);
    const std::shared_ptr<GameRaceData> race = assets ? assets->GameDataToLoad : nullptr;
    if (!race) {
        Log::Error("No race is prepared for the scene '{0}'.", GetNode().GetScene()->name);
        co_return;
    }
    // They load side by side with the scene, which may well be the first. Should one fail, the
    // switch that prepared the race takes the player back to the garage.
    while (!race->IsLoaded()) {
        if (race->HasFailed()) co_return;
        co_await NextFrame();
    }
    LoadLevelByData(race);
    InitGame();
}

void SingleGameManager::LoadLevelByData(std::shared_ptr<GameRaceData> gameData) {
    // Set before anything else, because TrackId and the loaders below read the race from here.
    currentGameData = std::move(gameData);
    CurrentTutorialStep = TutorialStep::None;
    IfTutorial = TrackId() <= 0;
    IfPlayVideo = false;
    PaintTrack();
    try {
        BaseCar& player = LoadCar(currentGameData->GetPlayerPath(), *CarPlayerTrans);
        LoadTrack();
        LoadRivals();
        // Assigned only when everything has loaded, so a race that lacks an asset leaves CarPlayer
        // as it was.
        CarPlayer = player;
    } catch (const MissingAsset& missing) {
        // InitGame, StartGame and ResetGame all take a null race as the sign to do nothing.
        currentGameData.reset();
        return Log::Error("The race lacks its asset '{0}'.", missing.path);
    }
    CarPlayer->IfAutoPlay = false;
    CarPlayer->SetShowLine(false);
    // FindAsset rather than AssetAt: a missing tune passes on null instead of giving up the race.
    MusicManager->LoadAudioClip(FindAsset<AudioClip>(*currentGameData, currentGameData->MusicPath));
    // Noted before InitGame sets the camera up, since ResetGame puts it back to this pose.
    CamStartPos = CameraManager->GetTransform().Position();
    CamStartRot = CameraManager->GetTransform().Rotation();
}

void SingleGameManager::PaintTrack() const {
    const auto paint = [](const auto& material, const std::vector<Color>& colors) {
        if (material && !colors.empty()) material->color = colors.front();
    };
    // An empty BackColors leaves all four materials as they are, even if the other lists have
    // colours.
    if (BackColors.empty()) return;
    paint(BackMat, BackColors);
    paint(TrackMat1, TrackColors1);
    paint(TrackMat2, TrackColors2);
    paint(BorderMat, BorderColor);
}

void SingleGameManager::LoadTrack() {
    // The map manager brings its own road. totalTrackNum then stays 0, which OnGameLose allows
    // for.
    if (MapManager) return;
    const GameRaceData& race = *currentGameData;
    const bool isWhole = race.TrackId <= GameRaceData::kLastWholeTrack;
    Node& track = isWhole ? AssetAt<Template>(race, race.GetTrackPath()).Instantiate(&GetNode())
                          : CreateTrackByInfo(
                                race, AssetAt<TrackData>(race, race.GetTrackInfoPath()), GetNode());
    track.transform.SetPosition({});
    track.transform.SetLocalScale(Vec3(ScaleOf(race.TrackId)));
    totalTrackNum = static_cast<int>(track.GetAllInChildren<BaseTrack>().size());
    if (!isWhole) CheckPoint::CreateCheckPointInfo(track);

    // These tracks are raced without posts and barriers: whoever misses a turn falls.
    EnableElmentByName(track, "TurnPart", false);
    EnableElmentByName(track, "Border", false);
    EnableElementsByTag<MeshCollider>(false, NormalCar::TagWall);
}

void SingleGameManager::LoadRivals() {
    const Grid grid = GridOf(*currentGameData);
    // This changes the race itself, so the reports count just the cars on the grid. Of five ids on
    // track 3 two are kept; a list that is too short is filled up with default ids.
    currentGameData->AiCarIds.resize(grid.rivals);
    for (int i = 0; i < std::ssize(currentGameData->AiCarIds); ++i) {
        // The level must provide at least firstSlot + rivals places, as at() throws for a missing
        // one.
        AICars.emplace_back(
            LoadCar(currentGameData->GetAICarPath(i), *AICarTrans.at(grid.firstSlot + i)));
    }
}

BaseCar& SingleGameManager::LoadCar(const std::string& path, const Node& slot) {
    return AssetAt<Template>(*currentGameData, path)
        .Instantiate(slot.transform.Position(), slot.transform.Rotation(), &GetNode())
        .Require<BaseCar>();
}

}  // namespace GameElement
