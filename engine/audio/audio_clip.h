#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/recording.h"

namespace engine {

/// A sound effect or a piece of music, made from a `.sound.yaml`.
class AudioClip final : public Asset {
public:
    void Decode(ByteReader& reader, ReadContext& links) override;
    size_t MemorySize() const override { return sizeof *this + recording.bytes.size(); }

    Recording recording;
};

}  // namespace engine
