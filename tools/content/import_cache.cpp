/*
 * Keeps the products of each source in a file of their own, and gives them back while the tool
 * version and the fingerprints of all recorded inputs still match. Writing and reading must go
 * through the same fields in the same order, as nothing in the file labels them. Stale or
 * malformed data counts as a miss, which makes the caller import the source again.
 */
#include "tools/content/import_cache.h"

#include "engine/base/files.h"

namespace content {
namespace {

using engine::ByteReader;
using engine::ByteWriter;
using engine::Value;

// Origins are numbered afresh in every run, so they are stored as text.
void WriteOrigin(ByteWriter& writer, int origin) { writer.WriteString(PlaceOf(origin)); }

int ReadOrigin(ByteReader& reader) {
    const std::string place = reader.ReadString();
    const size_t colon = place.rfind(':');
    if (colon == std::string::npos) return OriginOf(place);
    return OriginOf(place.substr(0, colon), std::atoi(place.c_str() + colon + 1));
}

// Visits a value before its children, for const and mutable values alike. Origins are matched to
// values by this order alone, so writer and reader must both use it.
template <class V, class Visit>
void ForEachValue(V& value, Visit&& visit) {
    visit(value);
    if (auto* list = value.template If<Value::List>())
        for (auto& item : *list) ForEachValue(item, visit);
    if (auto* map = value.template If<Value::Map>())
        for (auto& entry : *map) ForEachValue(entry.second, visit);
}

void WriteProduct(ByteWriter& writer, const Product& product) {
    const engine::BundleEntry& entry = product.packed.entry;
    writer.Write(product.form);
    writer.WriteString(entry.id);
    writer.WriteString(entry.type);
    writer.Write(entry.size);
    writer.Write(entry.crc);
    writer.WriteArray(product.packed.stored);
    WriteOrigin(writer, product.origin);
    product.data.Encode(writer);
    // The origins follow the encoded tree as a separate run of strings, one for each value in it.
    ForEachValue(product.data, [&](const Value& value) { WriteOrigin(writer, value.origin); });
    for (const auto* list : {&product.links, &product.mentions}) {
        writer.WriteCount(list->size());
        for (const Mention& mention : *list) {
            writer.WriteString(mention.asset);
            WriteOrigin(writer, mention.origin);
        }
    }
}

void ReadProduct(ByteReader& reader, Product& product) {
    engine::BundleEntry& entry = product.packed.entry;
    product.form = reader.Read<Product::Form>();
    // The name is not stored. It equals the id until Catalog::Add sets the one from the manifest,
    // so a change of destination needs no new import.
    entry.name = entry.id = reader.ReadString();
    entry.type = reader.ReadString();
    entry.size = reader.Read<uint32_t>();
    entry.crc = reader.Read<uint32_t>();
    product.packed.stored = reader.ReadArray<uint8_t>();
    entry.storedSize = static_cast<uint32_t>(product.packed.stored.size());
    product.origin = ReadOrigin(reader);
    product.data = Value::Decode(reader);
    ForEachValue(product.data, [&](Value& value) { value.origin = ReadOrigin(reader); });
    for (auto* list : {&product.links, &product.mentions}) {
        list->resize(reader.ReadCount());
        // Braces evaluate from left to right, so the asset is read before its origin, as it was
        // written.
        for (Mention& mention : *list) mention = {reader.ReadString(), ReadOrigin(reader)};
    }
}

}  // namespace

ImportCache::ImportCache(std::string folder, uint32_t toolVersion)
    : m_Folder(std::move(folder)), m_ToolVersion(toolVersion) {}

bool ImportCache::Restore(Source& source) const try {
    const auto bytes =
        m_Folder.empty() ? std::nullopt : engine::ReadFile(m_Folder + "/" + source.Path());
    if (!bytes) return false;
    ByteReader reader(*bytes);
    // Compared before anything else is read, since another tool version may have laid out the rest
    // differently.
    if (reader.Read<uint32_t>() != m_ToolVersion) return false;
    std::map<std::string, uint32_t> inputs;
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        const std::string input = reader.ReadString();
        // One changed input is enough for a miss.
        if ((inputs[input] = reader.Read<uint32_t>()) != source.Fingerprint(input)) return false;
    }
    // Products are read into a local list, and the source is changed only once all of them are
    // complete. A DataError halfway therefore leaves its inputs and products as they were for the
    // import that follows.
    std::deque<Product> products(reader.ReadCount());
    for (Product& product : products) ReadProduct(reader, product);
    source.inputs = std::move(inputs);
    source.products = std::move(products);
    return true;
} catch (const engine::DataError&) {
    return false;
}

// An empty folder turns the cache off, here and in Restore.
void ImportCache::Store(const Source& source) const {
    if (m_Folder.empty()) return;
    ByteWriter writer;
    writer.Write(m_ToolVersion);
    writer.WriteCount(source.inputs.size());
    for (const auto& [input, fingerprint] : source.inputs) {
        writer.WriteString(input);
        writer.Write(fingerprint);
    }
    writer.WriteCount(source.products.size());
    for (const Product& product : source.products) WriteProduct(writer, product);
    engine::WriteFile(m_Folder + "/" + source.Path(), writer.bytes);
}

}  // namespace content
