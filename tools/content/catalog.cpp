/*
 * Decides where each product goes by matching its id against the manifest, and indexes it under
 * both its id and its name. Lookups accept either key, and a clash between two items is an error
 * unless their variants differ. The list of checks that run across assets is kept here too.
 */
#include "tools/content/catalog.h"

#include <fmt/core.h>

namespace content {
namespace {

/// What the `*` stands for, if `id` fits.
std::optional<std::string> Fit(std::string_view id, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return id == pattern ? std::optional<std::string>("") : std::nullopt;
    const std::string_view tail = pattern.substr(star + 1);
    // The length test keeps the two ends from sharing characters: `ab*ba` must not fit `aba`, and
    // 3 + 1 < 5 rejects it.
    if (id.size() + 1 < pattern.size() || !id.starts_with(pattern.substr(0, star)) ||
        !id.ends_with(tail))
        return std::nullopt;
    return std::string(id.substr(star, id.size() - star - tail.size()));
}

// The first rule that fits wins, so narrow rules must precede broad ones in the manifest. Only the
// first `*` of each field is replaced.
Destination DestinationOf(const std::string& id, const std::vector<Destination>& manifest) {
    for (const Destination& rule : manifest) {
        const auto wild = Fit(id, rule.match);
        if (!wild) continue;
        Destination destination = rule;
        for (std::string* text : {&destination.name, &destination.bundle, &destination.variant})
            if (const size_t star = text->find('*'); star != std::string::npos)
                text->replace(star, 1, *wild);
        return destination;
    }
    return {};
}

}  // namespace

ENGINE_TYPE(Destination, void, match, name, bundle, variant, levels);

void Catalog::Add(Product product) {
    const std::string id = product.Id();
    Destination destination = DestinationOf(id, m_Manifest);
    if (destination.name.empty()) destination.name = id;
    product.packed.entry.name = destination.name;
    // The index keeps pointers to items, which a deque leaves in place as it grows at the end.
    const Item& item = items.emplace_back(Item{std::move(product), std::move(destination)});

    for (const std::string& key : {id, item.destination.name}) {
        // Only the variants of a bundle may give one name to several assets.
        for (auto [it, end] = m_ByName.equal_range(key); it != end; ++it) {
            const Item& other = *it->second;
            // When name and id are equal, the second round meets the item itself.
            if (&other != &item && other.destination.variant == item.destination.variant) {
                FailAt(item.product.origin, fmt::format("'{}' is already made by {}.", key,
                                                        PlaceOf(other.product.origin)));
            }
        }
        m_ByName.emplace(key, &item);
    }
}

const Catalog::Item* Catalog::Find(const std::string& asset) const {
    // When variants share a name, which of them this finds is unspecified.
    const auto found = m_ByName.find(asset);
    return found == m_ByName.end() ? nullptr : found->second;
}

const Catalog::Item& Catalog::Require(const std::string& asset, int origin) const {
    const Item* item = Find(asset);
    if (!item) FailAt(origin, fmt::format("There is no asset '{}'.", asset));
    return *item;
}

std::vector<void (*)(const Catalog&)>& Check::All() {
    // Created on first use, because checks register during startup, before main.
    static std::vector<void (*)(const Catalog&)> checks;
    return checks;
}

}  // namespace content
