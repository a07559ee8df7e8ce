#pragma once

#include "engine/base/text.h"
#include "tools/content/importer.h"

namespace content {

/// A line of manifest.yaml: where the assets whose id fits `match` go. A `*` in `match` stands for
/// any text, and is repeated by a `*` in the other fields.
struct Destination {
    static void Describe(engine::TypeBuilder<Destination>& type);

    std::string match;
    std::string name;    ///< What the game asks for; the id when empty.
    std::string bundle;  ///< Among the built-in resources when empty.
    std::string variant;
    std::vector<int> levels;  ///< When given, the bundle is updated only for these game levels.
};

/// Everything that the importers made, with where it goes.
class Catalog {
public:
    struct Item {
        Product product;
        Destination destination;
    };

    explicit Catalog(std::vector<Destination> manifest) : m_Manifest(std::move(manifest)) {}

    /// Throws Error when its id or name is taken.
    void Add(Product product);

    /// By id or by name, ignoring case; null when there is none.
    const Item* Find(const std::string& asset) const;

    /// Throws Error, at `origin`, when there is none.
    const Item& Require(const std::string& asset, int origin) const;

    std::deque<Item> items;

private:
    std::vector<Destination> m_Manifest;
    std::multimap<std::string, const Item*, engine::IgnoreCaseLess> m_ByName;
};

/// Checks across assets, such as that every text in use has its translations. They run when all
/// trees are expanded, and throw Error.
struct Check {
    static std::vector<void (*)(const Catalog&)>& All();
};

#define CONTENT_CHECK(function) \
    ENGINE_AT_STARTUP = (::content::Check::All().push_back(function), true)

}  // namespace content
