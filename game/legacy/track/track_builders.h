#pragma once

#include "engine/assets/template.h"
#include "game/legacy/track/base_track.h"
#include "game/legacy/track/piece_chooser.h"

namespace GameElement {

/// Pieces laid end to end below one node, and numbered as they come.
class TrackChain {
public:
    explicit TrackChain(engine::Node& root) : m_Root(root) {}

    /// The first piece goes to the root's origin.
    BaseTrack& Append(const engine::Template& piece);

    engine::Node& Root() const { return *m_Root; }
    BaseTrack& Last() const { return *m_Last; }
    int CreatedTrackIndex() const { return m_Last ? m_Last->TrackIndex : -1; }
    /// The number of turns.
    int CreatedTurnIndex() const { return m_Turns; }

private:
    engine::Ref<engine::Node> m_Root;
    engine::Ref<BaseTrack> m_Last;
    int m_Turns = 0;
};

/// What the two makers of random tracks share.
class TrackBuilder : public engine::Component, public PieceChooser {
public:
    using Template = std::shared_ptr<engine::Template>;

    static void Describe(engine::TypeBuilder<TrackBuilder>& type);

    std::vector<Template> TrackElements;  ///< The six turns, in the order of Piece.
    Template StraightTrack, StartTrack;
    int RandomSeed = -1;  ///< Above 0, it gives the same track every time.

protected:
    /// Seeds the choice of pieces, and returns the seed.
    int Seed();
    /// Gives nothing when no piece fits.
    std::optional<Piece> AppendChosen(TrackChain& chain, engine::Vec3 createDir);

private:
    engine::Random m_Random{0};
};

/// Lays an endless track ahead of the cars. After the 9th, 19th... turn comes a level-up straight,
/// whose direction is the main one from then on.
class GameMapManager final : public TrackBuilder {
public:
    static constexpr int TrackListSize = 40'000;  ///< The road ends after so many pieces.

    static void Describe(engine::TypeBuilder<GameMapManager>& type);

    /// Replaces the track, if there is one.
    void InitMap();
    /// Adds one piece when too few lie ahead.
    void UpdateMap();
    void SetCurrentTrack(const BaseTrack& track);
    static bool CanLevelUp(int index) { return index % 10 == 9; }

    int InitTrackNum = 0;    ///< The pieces after the start that InitMap lays.
    int BufferTrackNum = 0;  ///< The pieces kept ahead of the furthest that a car has entered.
    engine::Vec3 CreateDirection = engine::kForward;
    int enteredTrackIndex = -1;
    int enteredTurnIndex = -1;

private:
    void AppendTrack();

    std::optional<TrackChain> m_Chain;
    engine::Vec3 m_MainDirection{};
    bool m_DeadEnd = false;
};

/// A designer's tool: makes whole tracks, and rates how hard they are.
class RandomRoadMaker final : public TrackBuilder {
public:
    // What a piece adds to the length of a track and, if it is a turn, to its score.
    static constexpr int QuanScore = 2, HalfScore = 4, CrossScore = 8, StraightScore = 1;

    static void Describe(engine::TypeBuilder<RandomRoadMaker>& type);

    /// Makes a track below `Root`, named after its seed and its score. The score is the share of
    /// its length that is turns, in percent.
    int MakeMap();
    bool CanLevelUp(int index) const {
        return LevelUpTurns > 0 && index > 0 && index % LevelUpTurns == 0;
    }

    std::string TrackName = "Track_";
    int TotalTurns = 20;
    int LevelUpTurns = -1;  ///< A LevelUpTrack follows every so many turns; never at -1.
    engine::Ref<engine::Node> Root;
    Template WinTrack, LevelUpTrack;
};

}  // namespace GameElement
