#pragma once

// Entry points that feed outside bytes to the readers of the store's content. The fuzzers call
// them, and so does a test that replays the corpus of seeds and of inputs that once failed. Each
// returns 0. A DataError is a refusal, as it should be; anything else gets out, to be found.

#include <cstdint>
#include <span>

namespace fuzz {

using Input = std::span<const uint8_t>;

int FuzzPicture(Input bytes);  ///< A PNG file.
int FuzzSound(Input bytes);    ///< A sound asset's bytes, played through, also after seeks.
int FuzzTexture(Input bytes);  ///< A texture asset's bytes, and its levels' pictures.
int FuzzBundle(Input bytes);   ///< A bundle's file, and every asset in it.
int FuzzTables(Input bytes);  ///< A table's bytes, as each table of a bundle whose checksums agree.

/// A byte, odd for the shipped store, then a 32-bit length, and a version list of that length
/// followed by a resource list: both read by the bundle check of a game's start, in that store.
int FuzzLists(Input bytes);
int FuzzBson(Input bytes);  ///< Tagged binary values, read as records, lists and maps.
int FuzzJson(Input bytes);  ///< A JSON text, as the save keeps its records in, read as records.

/// A byte that says what lies beside the save (nothing, its log or its journal, by its remainder
/// of 3), a 32-bit length, and the save of that length followed by what lies beside it: read as a
/// start reads them, then saved on and read again.
int FuzzSave(Input bytes);

}  // namespace fuzz
