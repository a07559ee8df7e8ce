#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/base/console.h"
#include "framework/resource/data_table_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"
#include "tests/fuzz/memory_file.h"

namespace fuzz {
namespace {

/// A bundle that holds the bytes as every table, with checksums that agree: what a store that
/// lies consistently would hand over.
engine::Bytes TablesBundle(Input bytes) {
    std::vector<engine::PackedAsset> assets;
    EveryRowType::Each([&]<class Row>(Row*) {
        assets.push_back(engine::PackAsset(AssetUtility::GetDataTableAsset(Row::DataTableName),
                                           engine::FullTypeName(typeid(engine::TextAsset)), bytes,
                                           false));
    });
    std::vector<const engine::PackedAsset*> packed;
    for (const engine::PackedAsset& asset : assets) packed.push_back(&asset);
    return engine::EncodeBundle(packed);
}

}  // namespace

int FuzzTables(Input bytes) {
    static MemoryFile file;
    static Bastrel::DataTableMod tables;
    // What the tables say of their damage is announced, as in the game, but not printed.
    static const bool quiet = (engine::Console::PrintFrom(engine::Severity::Exception), true);
    static_cast<void>(quiet);

    const std::shared_ptr<engine::Bundle> bundle =
        engine::Bundle::Open(file.Holding(TablesBundle(bytes)));
    EveryRowType::Each([&]<class Row>(Row*) {
        const auto text = std::static_pointer_cast<engine::TextAsset>(
            bundle->Load(AssetUtility::GetDataTableAsset(Row::DataTableName)));
        tables.Create<Row>(text->bytes);
        tables.Remove<Row>();
    });
    return 0;
}

}  // namespace fuzz
