/*
 * Completes a product's links and checks what it names. Unpacked data is first read into a
 * throwaway asset, while `LinkCollector` looks up each asset that the reader asks for and notes it
 * as a link. Then the links and mentions are looked up in the catalog, and links take on their
 * targets' published names.
 */
#include "tools/content/linker.h"

#include <fmt/core.h>

#include "engine/assets/template.h"

namespace content {
namespace {

using engine::Type;

/// Notes the assets that the data links to, without loading them.
class LinkCollector final : public Checker {
public:
    LinkCollector(Product& product, const Catalog& catalog)
        : Checker(product.origin), m_Product(product), m_Catalog(catalog) {}

    std::shared_ptr<engine::Object> FindAsset(const engine::Value& name,
                                              const Type& type) override {
        const int origin = name.origin ? name.origin : m_Product.origin;
        const Product& target = m_Catalog.Require(TextOf(name), origin).product;
        const Type* actual = Type::Find(target.packed.entry.type);
        if (!actual || !actual->Is(type))
            FailAt(origin, fmt::format("{} is no {}.", name.Summary(), type.ShortName()));
        m_Product.links.push_back({TextOf(name), origin});
        // The reader gets null, since only the target's existence and type matter here.
        return nullptr;
    }

private:
    Product& m_Product;
    const Catalog& m_Catalog;
};

void Pack(Product& product, const Catalog& catalog) {
    // Copied, because packing replaces the whole of `product.packed`; the published name is put
    // back afterwards.
    const engine::BundleEntry entry = product.packed.entry;
    const Type& type = *Type::Find(entry.type);
    const auto trial = type.Create<engine::Asset>();
    LinkCollector collector(product, catalog);
    if (auto* tree = dynamic_cast<engine::Template*>(trial.get()))
        tree->Read(product.data, collector);
    else
        type.ReadFields(dynamic_cast<void*>(trial.get()), product.data, collector);

    engine::ByteWriter writer;
    // The data itself is encoded; the trial asset served only to check it and gather links.
    product.data.Encode(writer);
    product.packed = engine::PackAsset(entry.id, entry.type, writer.bytes);
    product.packed.entry.name = entry.name;
}

}  // namespace

void Link(Catalog::Item& item, const Catalog& catalog) {
    Product& product = item.product;
    if (product.form == Product::Form::Piece) return;
    // Packing comes before the loops, since it adds the links found in the data.
    if (product.form != Product::Form::Packed) Pack(product, catalog);

    for (const Mention& mention : product.mentions)
        catalog.Require(mention.asset, mention.origin ? mention.origin : product.origin);
    for (Mention& link : product.links) {
        const int origin = link.origin ? link.origin : product.origin;
        const Catalog::Item& target = catalog.Require(link.asset, origin);
        if (&target == &item) FailAt(origin, fmt::format("'{}' links to itself.", link.asset));
        // An empty bundle name means built in. Built-in products may link only to each other; a
        // product in a bundle passes whatever its target.
        if (item.destination.bundle.empty() && !target.destination.bundle.empty()) {
            FailAt(origin,
                   fmt::format("'{}' is in the bundle '{}', out of reach of the built-in '{}'.",
                               link.asset, target.destination.bundle, product.Id()));
        }
        link.asset = target.destination.name;
    }
}

}  // namespace content
