#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/assets/asset.h"

namespace engine {

/// Keyed values for properties of a node and the nodes below it, made from a `.clip.yaml`:
///
///     loop: true                 # default: false
///     length: 1.2                # default: the time of the last key
///     nodes:
///       .:                       # the player's own node
///         scale: {0: 1, 0.2 OutBack: 1.3, 0.5: 1}
///       Coin/Shine:
///         active: {0: true, 0.5: false}
///         Image.color.a: {0.3: 1, 0.5 Linear: 0}
///         +LayoutRect.position.y: {0: 0, 0.5 OutQuad: 60}
///
/// A key is its time in seconds, and the Ease of the way to it (default: InOutSine). A property
/// with a `+` is added to the value that the node had at rest. See Property for the names.
class AnimationClip final : public Asset {
public:
    struct Key {
        float time = 0;
        Ease ease = Ease::InOutSine;
        Vec4 value{};
    };

    struct Track {
        std::string path;  ///< Empty for the player's own node.
        Property property;
        bool isRelative = false;
        std::vector<Key> keys;  ///< At least one, in order of time.

        Vec4 At(float time) const;

        /// The node or component that it animates when played on `root`; null when that is missing.
        Object* FindHolder(Node& root) const;
    };

    /// Fills it from its description; what is wrong with that is told to `context`.
    void Read(const Value& description, ReadContext& context);

    /// The stored bytes are the description.
    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override;

    std::vector<Track> tracks;
    float length = 0;
    bool loop = false;
};

}  // namespace engine
