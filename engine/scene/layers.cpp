/*
 * Keeps the table of 32 layer names and converts layers and masks to and from stored values.
 * Reading takes names or numbers, and an entry that is neither is reported and left out.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/base/statics.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

struct LayerNames : std::array<std::string, kLayerCount> {
    LayerNames() {
        at(Layers::kDefault) = "Default";
        at(Layers::kUI) = "UI";
    }
};

LayerNames& names = EngineStatic<LayerNames>();

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

// Throws std::out_of_range for a layer outside 0 to 31, as SetName does.
std::string_view Layers::Name(int layer) { return names.at(layer); }

void Layers::SetName(int layer, std::string_view name) { names.at(layer) = name; }

LayerMask LayerMask::Named(std::string_view name) {
    const auto layer = Layers::Find(name);
    return layer ? Only(*layer) : LayerMask{0};
}

std::optional<int> ReadLayer(const Value& value, ReadContext& context) {
    if (const auto number = value.ToInteger(); number && *number >= 0 && *number < kLayerCount)
        return static_cast<int>(*number);
    const auto* name = value.If<std::string>();
    const auto layer = name ? Layers::Find(*name) : std::nullopt;
    if (!layer) detail::Mismatch(value, context, "a layer");
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& into, const Value& value, ReadContext& context) {
    if (const auto* text = value.If<std::string>(); text && *text == "all") {
        // A default mask has every bit set.
        into = {};
        return;
    }
    const auto* list = value.If<Value::List>();
    into.bits = 0;
    // A value that is no list is read as a list of one entry.
    for (const Value& entry : list ? std::span(*list) : std::span(&value, 1))
        if (const auto layer = ReadLayer(entry, context)) into.bits |= LayerMask::Only(*layer).bits;
}

Value Codec<LayerMask>::Write(const LayerMask& from) {
    Value::List list;
    // Writes numbers, which Read takes back even if a layer is renamed: bits 33 become 0 and 5.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (from.Has(layer)) list.emplace_back(layer);
    return list;
}

}  // namespace engine
