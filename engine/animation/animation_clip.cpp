/*
 * Turns a clip's description into tracks of keys, and works out a track's value at a time. Read
 * goes down through nested maps, from clip to node path to property to key, and tells faults to
 * the context. A property that yields no keys gets no track, so later code takes the first and
 * last key unchecked. Decode passes stored bytes through the same Read.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include "engine/base/describe.h"

namespace engine {
namespace {

// A value that is no map and an empty map are both faults. The caller then loops over kNone, which
// is static so that the returned reference stays valid.
const Value::Map& EntriesOf(const Value& value, std::string_view what, ReadContext& context) {
    static const Value::Map kNone;
    const auto* map = value.If<Value::Map>();
    if (map && !map->empty()) return *map;
    context.Fail(value, fmt::format("Expected {}, found {}.", what, value.Summary()));
    return kNone;
}

/// Reads a part of a map's key, blaming the entry for any fault.
template <class T>
void ReadWord(T& into, std::string word, const Value& entry, ReadContext& context) {
    Value value(std::move(word));
    value.origin = entry.origin;
    ReadValue(into, value, context);
}

std::vector<AnimationClip::Key> ReadKeys(const Property& property, const Value& description,
                                         ReadContext& context) {
    std::vector<AnimationClip::Key> keys;
    for (const auto& [label, value] : EntriesOf(description, "keys such as {0: 1}", context)) {
        AnimationClip::Key key{.value = property.ReadKey(value, context)};
        // `0.2 OutBack` splits into a time and an ease. Without a blank the whole label is the
        // time, and the ease stays InOutSine.
        const size_t blank = label.find(' ');
        ReadWord(key.time, label.substr(0, blank), value, context);
        if (blank != label.npos) ReadWord(key.ease, label.substr(blank + 1), value, context);
        // A flag has nothing between its two values, so it keeps the old one until the key's time,
        // whatever ease was written.
        if (property.IsFlag()) key.ease = Ease::Hold;
        // Equal times are a fault too, as At divides by the gap between neighbours.
        if (!keys.empty() && key.time <= keys.back().time)
            context.Fail(value,
                         fmt::format("The key '{}' is no later than the one before.", label));
        keys.push_back(key);
    }
    return keys;
}

void ReadTracks(std::vector<AnimationClip::Track>& tracks, const Value& nodes,
                ReadContext& context) {
    for (const auto& [path, properties] : EntriesOf(nodes, "paths of nodes", context)) {
        for (const auto& [label, description] : EntriesOf(properties, "properties", context)) {
            const bool isRelative = label.starts_with('+');
            const auto property = Property::Parse(label.substr(isRelative), description, context);
            if (!property) continue;
            if (auto keys = ReadKeys(*property, description, context); !keys.empty())
                tracks.push_back({path == "." ? "" : path, *property, isRelative, std::move(keys)});
        }
    }
}

}  // namespace

ENGINE_TYPE(AnimationClip, Asset);

Vec4 AnimationClip::Track::At(float time) const {
    // Finds the first key later than `time`; that key's ease shapes the way to it. With 1.3 at 0.2
    // and 1 at 0.5, time 0.35 is halfway, InOutSine gives 0.5, and the value is 1.15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * share;
}

Object* AnimationClip::Track::FindHolder(Node& root) const {
    Node* node = path.empty() ? &root : root.Find(path);
    return node ? property.FindHolder(*node) : nullptr;
}

void AnimationClip::Read(const Value& description, ReadContext& context) {
    for (const auto& [key, value] : EntriesOf(description, "a clip", context)) {
        if (key == "loop")
            ReadValue(loop, value, context);
        else if (key == "length")
            ReadValue(length, value, context);
        else if (key == "nodes")
            ReadTracks(tracks, value, context);
        else
            context.Fail(value,
                         fmt::format("A clip has no '{}'; it has: loop, length, nodes.", key));
    }
    // A length above 0 stands as given. Otherwise the latest last key decides: tracks that end at
    // 0.3 and 0.5 give 0.5.
    if (length > 0) return;
    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
}

void AnimationClip::Decode(ByteReader& reader, ReadContext& links) {
    Read(Value::Decode(reader), links);
}

size_t AnimationClip::MemorySize() const {
    size_t size = sizeof *this;
    for (const Track& track : tracks) size += sizeof track + track.keys.size() * sizeof(Key);
    return size;
}

}  // namespace engine
