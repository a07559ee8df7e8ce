// The reader of the save: the bytes of preferences.db, with a log or a journal beside it, read as
// a start reads them, and saved on.

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/host/preference_file.h"
#include "engine/host/preference_file_layer.h"
#include "tests/fuzz/readers.h"
#include "tests/fuzz/scratch_folder.h"

namespace fuzz {

int FuzzSave(Input bytes) {
    static const ScratchFolder scratch("save");
    // What a start says of a damaged save is announced, as in the game, but not printed.
    static const bool quiet = (engine::Console::PrintFrom(engine::Severity::Exception),
                               engine::InstallPreferenceFileLayer(), true);
    static_cast<void>(quiet);

    // A byte says what lies beside the save, and four more how long the save is.
    constexpr const char* kBeside[] = {nullptr, "-wal", "-journal"};
    const char* beside = bytes.empty() ? nullptr : kBeside[bytes[0] % std::size(kBeside)];
    engine::ByteReader reader(bytes.subspan(std::min<size_t>(bytes.size(), 1)));
    const size_t saveSize = reader.Remaining() >= 4 ? reader.Read<uint32_t>() : 0;
    const engine::ByteView save = reader.Take(std::min(saveSize, reader.Remaining()));
    const std::string folder = scratch.Fresh();
    const std::string store = folder + "/preferences.db";
    engine::WriteFile(store, save);
    if (beside) engine::WriteFile(store + beside, reader.Take(reader.Remaining()));

    // Files of this process's own, in a folder of its own, are never out of reach: a Read that
    // throws has taken damage for something else.
    engine::PreferenceValues values;
    {
        engine::PreferenceFile file(folder);
        values = file.Read();
        values["fuzz"] = int64_t{1};
        try {
            file.Write(values, {"fuzz"});
        } catch (const std::runtime_error&) {
            return 0;  // Progress cannot be saved for now, which the game says and tries again.
        }
    }
    // What was read and saved on is what the next start reads.
    if (engine::PreferenceFile(folder).Read() != values)
        throw std::logic_error("The save reads otherwise after it was saved on.");
    return 0;
}

}  // namespace fuzz
