/*
 * Groups a catalog's items by bundle and variant, encodes each group, and puts the items without a
 * bundle into one separate file. Package fills two lists side by side: the version list, which
 * also records levels and each asset's dependencies, and the shorter resource list. Both are plain
 * byte streams without field names, so the order of the writes is the format, and the number of
 * bundles has to be written ahead of the loop that adds them.
 */
#include "tools/content/packager.h"

#include <set>

#include "engine/assets/resources.h"
#include "engine/host/application.h"

namespace content {
namespace {

using engine::ByteWriter;
using Items = std::vector<const Catalog::Item*>;

constexpr uint8_t kListFormat = 3;
constexpr std::string_view kBundlePrefix = "Corvane bundle\r\n";
static_assert(kBundlePrefix.size() == 16, "The game reads bundle data from offset 16.");

enum class UpdateType : uint8_t { Global = 1, LevelOnly = 2 };

// The length takes one byte, hence the limit, and no terminator follows: "ab" becomes three bytes.
void WriteShortString(ByteWriter& writer, std::string_view text, int origin = 0) {
    if (text.size() > 255) FailAt(origin, "'" + std::string(text) + "' is over 255 bytes long.");
    writer.Write(static_cast<uint8_t>(text.size()));
    writer.Append(engine::AsBytes(text));
}

ByteWriter BeginList(std::string_view header) {
    ByteWriter writer;
    writer.Append(engine::AsBytes(header));
    writer.Write(kListFormat);
    return writer;
}

engine::Bytes Encode(const Items& items) {
    std::vector<const engine::PackedAsset*> assets;
    for (const auto* item : items) assets.push_back(&item->product.packed);
    return engine::EncodeBundle(assets);
}

/// Built-in resources are always there, so only links into bundles are dependencies.
void WriteAssetRecords(ByteWriter& writer, const Items& items, const Catalog& catalog) {
    writer.WriteCount(items.size());
    for (const auto* item : items) {
        // A set lists an asset that is linked twice only once, in an order that does not depend on
        // the links'. Every link must name an item of the catalog, since the result of Find is
        // dereferenced.
        std::set<std::string> dependencies;
        for (const Mention& link : item->product.links)
            if (!catalog.Find(link.asset)->destination.bundle.empty())
                dependencies.insert(link.asset);
        WriteShortString(writer, item->destination.name, item->product.origin);
        writer.WriteCount(dependencies.size());
        for (const std::string& name : dependencies) WriteShortString(writer, name);
    }
}

}  // namespace

std::map<std::string, engine::Bytes> Package(const Catalog& catalog, int internalVersion) {
    Items builtIn;
    // The sorted keys fix the order of the bundles in both lists. A group comes into being with
    // its first item, so `items[0]` exists below.
    std::map<std::pair<std::string, std::string>, Items> bundles;
    for (const Catalog::Item& item : catalog.items) {
        if (item.product.form == Product::Form::Piece) continue;
        const Destination& to = item.destination;
        (to.bundle.empty() ? builtIn : bundles[{to.bundle, to.variant}]).push_back(&item);
    }

    ByteWriter versions = BeginList("KQV");
    WriteShortString(versions, engine::Application::Version());
    versions.Write<int32_t>(internalVersion);
    versions.WriteCount(bundles.size());
    ByteWriter resources = BeginList("KQR");
    resources.WriteCount(bundles.size());

    std::map<std::string, engine::Bytes> files{{engine::Resources::kFileName, Encode(builtIn)}};
    for (const auto& [key, items] : bundles) {
        const auto& [name, variant] = key;
        const std::string fullName = name + (variant.empty() ? "" : "." + variant);
        // Such a bundle would land on the path of one of the lists written at the end. The full
        // name decides: "list" with the variant "x" is "list.x" and passes.
        if (engine::EqualsIgnoreCase(fullName, "list") ||
            engine::EqualsIgnoreCase(fullName, "version"))
            FailAt(items[0]->product.origin,
                   "The bundle '" + fullName + "' would be a list of its store.");
        const engine::Bytes data = Encode(items);
        ByteWriter file;
        file.Append(engine::AsBytes(kBundlePrefix));
        file.Append(data);

        for (ByteWriter* list : {&versions, &resources})
            for (const auto& text : {name, variant})
                WriteShortString(*list, text, items[0]->product.origin);
        // The first item speaks for its whole bundle.
        const std::vector<int>& levels = items[0]->destination.levels;
        versions.Write(levels.empty() ? UpdateType::Global : UpdateType::LevelOnly);
        versions.WriteArray(levels);
        // The size includes the 16 bytes of the prefix, but the checksum does not: 1000 bytes of
        // data are listed as 1016, with the CRC of the 1000.
        for (ByteWriter* list : {&versions, &resources}) {
            list->WriteCount(file.bytes.size());
            list->Write(engine::Crc32(data));
        }
        WriteAssetRecords(versions, items, catalog);
        files["bundles/" + fullName + ".dat"] = std::move(file.bytes);
    }
    files["bundles/version.dat"] = std::move(versions.bytes);
    files["bundles/list.dat"] = std::move(resources.bytes);
    return files;
}

}  // namespace content
