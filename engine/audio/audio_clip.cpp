/*
 * Decodes a clip's recording from its bytes and labels it with the asset's name.
 */
#include "engine/audio/audio_clip.h"

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(AudioClip, Asset);

void AudioClip::Decode(ByteReader& reader, ReadContext&) {
    recording = Recording::Read(reader);
    // Set after the read, which replaces the whole recording.
    recording.name = name;
}

}  // namespace engine
