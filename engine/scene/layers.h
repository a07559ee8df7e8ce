#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/describe.h"

namespace engine {

/// Every node is on one layer, from 0 to 31. Cameras and rays choose layers by mask.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    /// The layer that the project's settings give this name.
    static std::optional<int> Find(std::string_view name);

    /// Empty for a layer without a name.
    static std::string_view Name(int layer);

    static void SetName(int layer, std::string_view name);
};

/// A set of layers. Stored as a list of their names, or as "all".
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    /// No layer when the name is unknown.
    static LayerMask Named(std::string_view name);

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

ENGINE_DECLARE_CODEC(LayerMask, Custom);

/// Reads a layer's name or number.
std::optional<int> ReadLayer(const Value& value, ReadContext& context);

}  // namespace engine
