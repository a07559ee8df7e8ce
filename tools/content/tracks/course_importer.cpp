// A course becomes the templates of its pieces, the piece list of every track, and the whole
// tracks.

#include "engine/assets/template.h"
#include "engine/base/format.h"
#include "engine/render/mesh.h"
#include "game/legacy/game_race_data.h"
#include "game/legacy/track/track_data.h"
#include "tools/content/importer.h"
#include "tools/content/tracks/layout.h"
#include "tools/content/tracks/slab.h"

namespace content::tracks {
namespace {

using engine::Value;
using engine::Vec3;
using GameElement::Piece;

constexpr float kCheckPointSpacing = 11;
constexpr float kAdjustDegrees = 50;  ///< So early may a car let go, and still be straightened.

// Where the tutorial's hints change, measured from the ends of a turn's arc.
constexpr float kHoldHintLead = 9, kReleaseHintLead = 2.5f, kHintsEndAfter = 7;

std::string NameOf(Piece piece) { return std::string(GameRaceData::TrackNames[piece]); }

Value ToValue(Vec3 v) { return Value::List{v.x, v.y, v.z}; }

/// A node at that spot.
Value NodeAt(const Spot& spot) {
    return Value::Map{{"position", ToValue(spot.position)},
                      {"rotation", ToValue({0, spot.heading, 0})}};
}

// Reads the course once and writes its assets under the folder of the source: for each piece three
// meshes and a template, for each track its piece list, and for the whole tracks also a map that
// places the piece templates by id.
class CourseWriter {
public:
    explicit CourseWriter(Source& source)
        : m_Source(source), m_Course(source.Read<Course>(source.ReadYaml())) {
        // Later code relies on these sizes: it indexes pieces by Piece and wholeTracks by id
        // without a check, and StageAt needs a stage to return.
        if (m_Course.pieces.size() != std::size(GameRaceData::TrackNames) ||
            m_Course.wholeTracks.size() != GameRaceData::kLastWholeTrack + 1 ||
            m_Course.stages.empty())
            source.Fail(1, "A course needs nine pieces, two whole tracks and a stage.");
    }

    void Write() {
        for (size_t piece = 0; piece < m_Course.pieces.size(); ++piece)
            WritePiece(static_cast<Piece>(piece));
        // Ids count from 0, names and PlanTrack from 1: id 0 is "Track_1".
        for (int id = 0; id < GameRaceData::kTrackCount; ++id) {
            const bool isWhole = id <= GameRaceData::kLastWholeTrack;
            // Both branches become an optional. It is empty only when PlanTrack found nothing; a
            // whole track has a value in any case, and CrossesItself is what tests it.
            const auto track = isWhole ? ReadWholeTrack(id) : PlanTrack(m_Course, id + 1);
            const std::string name = engine::Format("Track_{0}", id + 1);
            if (!track || CrossesItself(m_Course, *track))
                m_Source.Fail(1, name + " crosses itself.");
            WriteList(name, *track);
            if (isWhole) WriteWholeTrack(name, *track, /*withHints=*/id == 0);
        }
    }

private:
    std::string IdIn(const std::string& folder, const std::string& name) const {
        return m_Source.Folder() + folder + "/" + name;
    }

    std::string WriteMesh(const std::string& name, const engine::MeshData& mesh) {
        return m_Source.Emit<engine::Mesh>(IdIn("meshes", name), mesh.Encode()).Id();
    }

    void WriteTemplate(const std::string& id, Value tree) {
        m_Source.Add(Product::Form::Tree, id, typeid(engine::Template), std::move(tree));
    }

    void WritePiece(Piece piece) {
        const PieceShape& shape = m_Course.pieces[piece];
        const std::string name = NameOf(piece);

        Value::List checkPoints;
        // The spacing is adjusted to fit a whole number: a length of 30 gives 30 / 11 = 2.7, so 3
        // points, in the middle of equal parts at 5, 15 and 25. A piece shorter than half the
        // spacing still gets one.
        const int count = std::max<int>(std::lround(shape.Length() / kCheckPointSpacing), 1);
        for (int i = 0; i < count; ++i)
            checkPoints.push_back(NodeAt(shape.At(shape.Length() * (i + 0.5f) / count)));

        // Where the next piece begins, as LayOut places it, measured from this one's origin.
        const Spot end = shape.At(shape.Length());
        Value road = Value::Map{{"mesh", WriteMesh(name, RoadMesh(m_Course, shape))},
                                {"solid", WriteMesh(name + "_solid", SolidMesh(m_Course, shape))},
                                {"walls", WriteMesh(name + "_walls", BarrierMesh(m_Course, shape))},
                                {"end", ToValue(end.position)},
                                {"endRotation", ToValue({0, end.heading, 0})},
                                {"checkPoints", std::move(checkPoints)}};
        Value with = Value::Map{{"road", std::move(road)}};
        // A straight gets no "turn" entry, since it has no arc to describe.
        if (shape.turn != 0) with.Set("turn", DescribeTurn(name, shape));
        WriteTemplate(IdIn("pieces", name),
                      Value::Map{{"name", name}, {"use", shape.use}, {"with", std::move(with)}});
    }

    // The points and axes carry the side of the turn, while the degrees lose their sign: a turn of
    // -90 gives axes of 0, degrees of 90 and adjustDegrees of 90 - 50 = 40. The points are
    // measured from the piece's origin.
    static Value DescribeTurn(const std::string& name, const PieceShape& shape) {
        const Spot arcEnd = shape.At(shape.leadIn + shape.ArcLength());
        const Spot end = shape.At(shape.Length());
        return Value::Map{{"name", name},
                          {"center", ToValue(shape.Center())},
                          {"axes", ToValue({0, 0, shape.turn > 0 ? 180 : 0})},
                          {"arcStart", ToValue(shape.At(shape.leadIn).position)},
                          {"arcEnd", ToValue(arcEnd.position)},
                          {"end", ToValue(end.position)},
                          {"endRotation", ToValue({0, end.heading, 0})},
                          {"degrees", std::abs(shape.turn)},
                          {"adjustDegrees", std::abs(shape.turn) - kAdjustDegrees}};
    }

    Track ReadWholeTrack(int id) const {
        Track track{Piece::kStart};
        for (const std::string& name : m_Course.wholeTracks[id]) {
            const auto& names = GameRaceData::TrackNames;
            // The course leaves out the prefix "Track_". As TrackNames is in the order of Piece,
            // the index of the name found is the piece.
            const auto* found = std::ranges::find(names, "Track_" + name);
            if (found == std::end(names)) m_Source.Fail(1, "There is no piece '" + name + "'.");
            track.push_back(static_cast<Piece>(found - names));
        }
        track.push_back(Piece::kFinish);
        return track;
    }

    void WriteList(const std::string& name, const Track& track) {
        TrackData data;
        for (const Piece piece : track) {
            data.TrackNames.push_back(NameOf(piece));
            ++data.TrackNums;
            // Turns come before kStraight in Piece, so the comparison adds 1 for a turn and 0 for
            // the rest. TrackNums also counts the start and the finish.
            data.TurnNums += piece < Piece::kStraight;
        }
        m_Source.Add(Product::Form::Fields, IdIn("lists", name), typeid(TrackData),
                     engine::TypeOf<TrackData>().WriteFields(&data));
    }

    // Node i stands at spots[i], where piece i begins; the extra last spot, the end of the road,
    // is not used.
    void WriteWholeTrack(const std::string& name, const Track& track, bool withHints) {
        const std::vector<Spot> spots = LayOut(m_Course, track);
        Value::List children;
        const auto addHint = [&](const Spot& spot, const char* shows) {
            Value& hint = children.emplace_back(NodeAt(spot));
            hint.Set("use", IdIn("parts", "hint"));
            hint.Set("with", Value::Map{{shows, true}});
        };

        if (withHints) addHint({{0, 0, kHintsEndAfter / 2}}, "tap");
        // Turns have a count of their own from 0, and other pieces get -1: start, turn, straight,
        // turn gives -1, 0, -1, 1.
        for (int i = 0, turns = 0; i < std::ssize(track); ++i) {
            const PieceShape& shape = m_Course.pieces[track[i]];
            const bool isTurn = shape.turn != 0;
            Value& node = children.emplace_back(NodeAt(spots[i]));
            node.Set("use", IdIn("pieces", NameOf(track[i])));
            node.Set(isTurn ? "TurnTrack" : "StraightTrack",
                     Value::Map{{"TrackIndex", i}, {"TurnIndex", isTurn ? turns++ : -1}});
            if (!withHints || !isTurn) continue;
            const float arcEnd = shape.leadIn + shape.ArcLength();
            // At takes distances outside the piece, so a hint may lie before its origin: with a
            // leadIn of 5 the hold hint stands at 5 - 9 = -4, straight back from it.
            addHint(spots[i].Then(shape.At(shape.leadIn - kHoldHintLead)), "hold");
            addHint(spots[i].Then(shape.At(arcEnd - kReleaseHintLead)), "release");
            addHint(spots[i].Then(shape.At(arcEnd + kHintsEndAfter)), "nothing");
        }
        WriteTemplate(IdIn("maps", name), Value::Map{{"name", name}, {"children", children}});
    }

    Source& m_Source;
    const Course m_Course;
};

CONTENT_IMPORTER(".course.yaml", [](Source& source) { CourseWriter(source).Write(); });

}  // namespace
}  // namespace content::tracks
