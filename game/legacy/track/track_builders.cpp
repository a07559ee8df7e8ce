/*
 * Builds random tracks piece by piece. Both builders seed the generator, append a start piece to a
 * TrackChain, then let AppendChosen pick what follows from the last piece's exit and kind.
 * GameMapManager keeps the road growing as SetCurrentTrack raises the furthest entered index,
 * while RandomRoadMaker lays a whole track in one call and scores it.
 */
#include "game/legacy/track/track_builders.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"

using namespace engine;

namespace GameElement {

ENGINE_TYPE(TrackBuilder, Component, TrackElements, StraightTrack, StartTrack, RandomSeed,
            StraightPercent, QuarCirclePercent, HalfCirclePercent, BridgeCirclePercent);
ENGINE_TYPE(GameMapManager, TrackBuilder, InitTrackNum, BufferTrackNum, CreateDirection);
ENGINE_TYPE(RandomRoadMaker, TrackBuilder, TrackName, TotalTurns, LevelUpTurns, Root, WinTrack,
            LevelUpTrack);

BaseTrack& TrackChain::Append(const Template& piece) {
    auto& track = piece.Instantiate(m_Root).Require<BaseTrack>();
    track.TrackIndex = CreatedTrackIndex() + 1;
    // The first turn gets 0, and m_Turns is then the number of turns laid; other pieces get -1.
    track.TurnIndex = track.IsTurn() ? m_Turns++ : -1;
    if (m_Last)
        track.CombineTo(*m_Last);
    else
        track.GetTransform().SetLocalPosition({});
    m_Last = track;
    return track;
}

int TrackBuilder::Seed() {
    const int seed = RandomSeed > 0 ? RandomSeed : Random::Shared().Next(1, INT32_MAX);
    m_Random = Random(seed);
    return seed;
}

std::optional<Piece> TrackBuilder::AppendChosen(TrackChain& chain, Vec3 createDir) {
    const BaseTrack& last = chain.Last();
    const auto piece = GetNextTrack(createDir, last.OutDirection(), last.IsTurn(), m_Random);
    if (piece) chain.Append(piece == kStraight ? *StraightTrack : *TrackElements.at(*piece));
    return piece;
}

void GameMapManager::InitMap() {
    if (m_Chain) {
        m_Chain->Root().SetActive(false);
        m_Chain->Root().Destroy();
    }
    Seed();
    m_MainDirection = CreateDirection;
    m_DeadEnd = false;
    enteredTrackIndex = enteredTurnIndex = -1;
    m_Chain.emplace(Node::Create("Track", &GetNode())).Append(*StartTrack);
    for (int i = 0; i < InitTrackNum; ++i) AppendTrack();
}

void GameMapManager::UpdateMap() {
    // With a buffer of 5, entered index 10 and last index 14, one piece is added, as only 4 lie
    // ahead.
    if (m_Chain && m_Chain->CreatedTrackIndex() - enteredTrackIndex < BufferTrackNum) AppendTrack();
}

void GameMapManager::SetCurrentTrack(const BaseTrack& track) {
    // A car further back, or a straight with its turn index of -1, must not lower these.
    enteredTrackIndex = std::max(enteredTrackIndex, track.TrackIndex);
    enteredTurnIndex = std::max(enteredTurnIndex, track.TurnIndex);
}

void GameMapManager::AppendTrack() {
    if (m_DeadEnd || m_Chain->CreatedTrackIndex() + 1 >= TrackListSize) return;
    // The count stays at 9 until the next turn, so testing the last piece as well keeps this to a
    // single level-up straight.
    if (m_Chain->Last().IsTurn() && CanLevelUp(m_Chain->CreatedTurnIndex()))
        m_MainDirection = m_Chain->Append(*StraightTrack).OutDirection();
    else
        m_DeadEnd = !AppendChosen(*m_Chain, m_MainDirection);
}

int RandomRoadMaker::MakeMap() {
    constexpr int kLengths[] = {QuanScore,  QuanScore,  HalfScore,    HalfScore,
                                CrossScore, CrossScore, StraightScore};
    // Seed runs while the name is built, before any piece is chosen. Setting RandomSeed to the
    // number in the name repeats the choices, given the same settings.
    TrackChain chain(Node::Create(TrackName + std::to_string(Seed()), Root));
    chain.Append(*StartTrack);

    int totalScore = 0, totalLength = 0;
    for (int turns = 0; turns < TotalTurns;) {
        while (chain.Last().IsTurn() && CanLevelUp(chain.CreatedTurnIndex()))
            chain.Append(*LevelUpTrack);
        const std::optional<Piece> piece = AppendChosen(chain, kForward);
        if (!piece) break;
        // A quarter, a straight, a half and a straight make length 8 and score 6, hence 75.
        totalLength += kLengths[*piece];
        if (piece == kStraight) continue;
        totalScore += kLengths[*piece];
        ++turns;
    }
    chain.Append(*WinTrack);

    const int score = totalLength == 0 ? 0 : totalScore * 100 / totalLength;
    Bastrel::Log::Info("Make Track :{0}:Score:{1}", chain.Root().name, score);
    chain.Root().name += "_" + std::to_string(score);
    return score;
}

}  // namespace GameElement
