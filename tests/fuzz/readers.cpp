/*
 * Decodes outside bytes as pictures, sounds, textures and bundles, and then uses the result, since
 * some damage shows only in use. The entry points run their work through one wrapper, which ends
 * quietly on a DataError and lets other exceptions out. A bundle is opened from a file in memory
 * and loaded asset by asset, and overloads decide what more is done with a texture or a clip.
 */
#include "tests/fuzz/readers.h"

#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"
#include "tests/fuzz/memory_file.h"

namespace fuzz {
namespace {

using namespace engine;

template <class Read>
int Refusing(Read&& read) {
    try {
        read();
    } catch (const DataError&) {
    }
    return 0;
}

void Play(const std::shared_ptr<const Recording>& recording) {
    RecordingReader reader(recording);
    std::vector<SoundFrame> frames(4096);
    // A short read means the end. The limit of 64 pieces, 262,144 frames, bounds the time that a
    // long recording can take.
    for (int piece = 0; piece < 64 && reader.Read(frames) == frames.size(); ++piece) {
    }
    // The start, the middle, and a frame far past the end of any real recording.
    for (const size_t frame : {size_t{0}, size_t{recording->frames / 2}, size_t{1} << 40}) {
        reader.Seek(frame);
        reader.Read(frames);
    }
}

void DecodeLevels(const TextureData& texture) {
    // Wrapped one by one, so a refused level does not keep the next from being decoded.
    for (const TextureData::Level& level : texture.levels) Refusing([&] { DecodedPng{level.png}; });
}

// Kinds without an overload of their own convert to this one, so for them loading is the whole
// test.
void Use(const std::shared_ptr<Asset>&) {}
void Use(const std::shared_ptr<Texture>& texture) { DecodeLevels(texture->Data()); }
// The pointer made here points at the clip's recording but shares ownership of the clip, which
// therefore lives as long as the reader needs it.
void Use(const std::shared_ptr<AudioClip>& clip) { Play({clip, &clip->recording}); }

/// Loads every asset of these kinds, and uses it as the game would.
template <class... Kinds>
void UseEvery(Bundle& bundle) {
    // The null pointer only carries the type and is not dereferenced.
    const auto useAll = [&]<class Kind>(Kind*) {
        for (const std::string& name : bundle.Names<Kind>())
            Refusing([&] { Use(std::static_pointer_cast<Kind>(bundle.Load(name))); });
    };
    (useAll(static_cast<Kinds*>(nullptr)), ...);
}

}  // namespace

int FuzzPicture(Input bytes) {
    return Refusing([&] { DecodedPng{bytes}; });
}

int FuzzSound(Input bytes) {
    return Refusing([&] {
        ByteReader reader(bytes);
        auto recording = std::make_shared<Recording>(Recording::Read(reader));
        recording->name = "fuzzed";
        Play(recording);
    });
}

int FuzzTexture(Input bytes) {
    return Refusing([&] { DecodeLevels(TextureData::Decode(bytes)); });
}

int FuzzBundle(Input bytes) {
    // One descriptor serves the whole process, and Holding replaces its content for each input.
    static MemoryFile file;
    return Refusing([&] {
        const std::shared_ptr<Bundle> bundle = Bundle::Open(file.Holding(bytes));
        UseEvery<AudioClip, Font, Material, Mesh, SceneAsset, Sprite, Template, Texture, TextAsset>(
            *bundle);
    });
}

}  // namespace fuzz
