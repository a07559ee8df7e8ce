/*
 * Turns the YAML trees of templates and scenes into plain node trees, in two stages. On import a
 * file is stored as read, but a repeat at its top is split into one product per copy. Later
 * ExpandTree runs an Expander: Expand settles one node, ExpandAll its children, and OverPiece
 * fetches what a node uses and sends it through Expand again. Scopes are passed on by value, so a
 * definition reaches the nodes below but not the siblings.
 */
#include "tools/content/trees.h"

#include <fmt/core.h>

#include "engine/assets/template.h"

namespace content {
namespace {

using engine::Value;
using Form = Product::Form;

constexpr int kDeepestUse = 32;

/// One set of variables for each copy that `repeat` or `each` asks for; without those, one empty.
Value::List TakeCopies(Value& node, const Variables& scope) {
    // Both keys leave the node, so what is made from it does not repeat again. If both are given,
    // `each` decides.
    const auto repeat = node.Take("repeat");
    const auto each = node.Take("each");
    if (!repeat && !each) return {Value()};

    Value::List copies;
    if (each) {
        const Value given = Substitute(*each, scope);
        for (const Value& item : ListOf(given))
            copies.push_back(item.If<Value::Map>() ? item : Value::Map{{"item", item}});
    } else {
        const auto count = Substitute(*repeat, scope).ToInteger();
        if (!count || *count < 0) FailAt(repeat->origin, "'repeat' takes a count.");
        copies.resize(*count);
    }
    // With `repeat: 3` the copies get i 0, 1, 2, then n 1, 2, 3 and nn 01, 02, 03, as texts. They
    // are set last and so override an item's own entries of those names.
    for (size_t i = 0; i < copies.size(); ++i) {
        copies[i].Set("i", fmt::format("{}", i));
        copies[i].Set("n", fmt::format("{}", i + 1));
        copies[i].Set("nn", fmt::format("{:02}", i + 1));
    }
    return copies;
}

bool IsOff(const Value& condition) {
    const auto* text = condition.If<std::string>();
    return condition.IsNull() || condition.ToBool() == false || (text && text->empty());
}

/// Maps merge key by key, children are added to those there, and anything else is replaced.
void Merge(Value& into, const Value& from) {
    // Example: {a: {x: 1, y: 2}} with {a: {y: 3}} gives {a: {x: 1, y: 3}}. A null `from` is no map
    // and blanks what was there.
    if (!into.If<Value::Map>() || !from.If<Value::Map>()) {
        into = from;
        return;
    }
    for (const auto& [key, value] : MapOf(from)) {
        Value* existing = into.Find(key);
        // Appending needs a list that is already there; otherwise the branches below replace or
        // add the entry.
        auto* children = existing && key == "children" ? existing->If<Value::List>() : nullptr;
        if (children)
            children->insert(children->end(), ListOf(value).begin(), ListOf(value).end());
        else if (existing)
            Merge(*existing, value);
        else
            into.Set(key, value);
    }
}

// Goes depth first and returns the first match. The slash before `tail` makes whole names match:
// Car finds /Body/Car but not /RaceCar. The path starts below `node`, so the root itself is not
// found.
Value* FindDescendant(Value& node, const std::string& tail, const std::string& path = "") {
    Value* children = node.Find("children");
    if (!children || !children->If<Value::List>()) return nullptr;
    for (Value& child : *children->If<Value::List>()) {
        const Value* name = child.Find("name");
        const std::string childPath = path + "/" + (name ? TextOf(*name) : "");
        if (childPath.ends_with("/" + tail)) return &child;
        if (Value* found = FindDescendant(child, tail, childPath)) return found;
    }
    return nullptr;
}

Value& RequireDescendant(Value& node, const std::string& tail, int origin) {
    Value* found = FindDescendant(node, tail);
    if (!found) FailAt(origin, fmt::format("There is no node '{}'.", tail));
    return *found;
}

class Expander {
public:
    Expander(const Catalog& catalog, const Variables& palette)
        : m_Catalog(catalog), m_Palette(palette) {}

    /// Null when its `when` is off.
    Value Expand(Value node, Variables scope) {
        MapOf(node);
        // `let` comes first so that `when` can use its variables. A node that is off returns
        // before its children are looked at, so an unknown variable in them raises no error.
        if (const auto own = node.Take("let")) Define(scope, *own);
        if (const auto when = node.Take("when"); when && IsOff(Substitute(*when, scope))) return {};

        // Set aside before Substitute, because the nodes inside may use variables of their own
        // `let` or copy, which this scope does not know.
        const auto children = node.Take("children");
        const auto patches = node.Take("patch");
        node = Substitute(node, scope);
        std::optional<Value> slot;
        if (node.Find("use")) node = OverPiece(std::move(node), slot);

        if (children) {
            // Children written beside a `use` go into the node that the piece names as its slot,
            // or into its root if it names none, after those already there.
            Value& holder = slot ? RequireDescendant(node, TextOf(*slot), slot->origin) : node;
            Merge(holder, Value::Map{{"children", ExpandAll(*children, scope)}});
        }
        // Patches come last, so they can also reach the children just added.
        if (patches)
            for (const auto& [tail, patch] : MapOf(*patches))
                Merge(RequireDescendant(node, tail, patch.origin), Expand(patch, scope));
        return node;
    }

private:
    Value::List ExpandAll(const Value& children, const Variables& scope) {
        Value::List expanded;
        // A copy, because TakeCopies removes keys from it.
        for (Value child : ListOf(children)) {
            for (const Value& copy : TakeCopies(child, scope)) {
                Variables inner = scope;
                for (const auto& [name, value] : MapOf(copy)) inner[name] = value;
                if (Value node = Expand(child, inner); !node.IsNull())
                    expanded.push_back(std::move(node));
            }
        }
        return expanded;
    }

    /// The piece or template that `node` uses, with the rest of `node` laid over its root.
    Value OverPiece(Value node, std::optional<Value>& slot) {
        const Value use = *node.Take("use");
        const Product& piece = m_Catalog.Require(TextOf(use), use.origin).product;
        if (piece.form != Form::Piece && piece.form != Form::Tree)
            FailAt(use.origin, fmt::format("'{}' is no piece or template.", piece.Id()));
        // Counts the uses open at once, not their total, so a piece that leads back to itself ends
        // in an error instead of endless recursion.
        if (++m_Depth > kDeepestUse) FailAt(use.origin, "'" + piece.Id() + "' uses itself.");

        Value root = piece.data;
        slot = root.Take("slot");
        const Value params = root.Take("params").value_or(Value());
        const Value given = node.Take("with").value_or(Value());
        for (const auto& [name, value] : MapOf(given))
            if (!params.Find(name))
                FailAt(value.origin, fmt::format("'{}' has no parameter '{}'.", piece.Id(), name));
        // The piece sees the palette and its parameters, not the variables of its user. A default
        // may refer to parameters set before it in the map's order; given values were already
        // substituted by Expand.
        Variables scope = m_Palette;
        for (const auto& [name, fallback] : MapOf(params))
            scope[name] = given.Find(name) ? *given.Find(name) : Substitute(fallback, scope);

        root = Expand(std::move(root), std::move(scope));
        // Expand has taken `children` and `patch` out of `node`, so what overrides the piece's
        // root here is the node's other keys.
        Merge(root, node);
        --m_Depth;
        return root;
    }

    const Catalog& m_Catalog;
    const Variables& m_Palette;
    int m_Depth = 0;
};

/// With `repeat` or `each` at its top, one file makes several assets, each named by its `name`.
template <class Kind>
void ImportTrees(Source& source) {
    Value tree = source.ReadRawYaml(source.Path());
    if (!tree.Find("repeat") && !tree.Find("each")) {
        source.Add(Form::Tree, source.Id(), typeid(Kind), std::move(tree));
        return;
    }
    if (!tree.Find("name")) source.Fail(tree, "A repeated template needs a name.");
    // This also strips the repeat from `tree`, so the copies made from it below are single
    // templates.
    for (Value variables : TakeCopies(tree, source.Palette())) {
        if (const Value* own = tree.Find("let")) Merge(variables, *own);
        Variables scope = source.Palette();
        Define(scope, variables);
        Value copy = tree;
        // The variables travel inside the copy, because ExpandTree later starts from the palette
        // alone. With the name car_${nn} the products are car_01, car_02 and so on, within the
        // file's folder.
        copy.Set("let", variables);
        const std::string name = TextOf(Substitute(*tree.Find("name"), scope));
        source.Add(Form::Tree, source.Folder() + name, typeid(Kind), std::move(copy));
    }
}

void ImportPiece(Source& source) {
    source.Add(Form::Piece, source.Id(), typeid(void), source.ReadRawYaml(source.Path()));
}

CONTENT_IMPORTER(".template.yaml", ImportTrees<engine::Template>);
CONTENT_IMPORTER(".scene.yaml", ImportTrees<engine::SceneAsset>);
CONTENT_IMPORTER(".piece.yaml", ImportPiece);

}  // namespace

Value ExpandTree(const Value& tree, const Catalog& catalog, const Variables& palette) {
    return Expander(catalog, palette).Expand(tree, palette);
}

}  // namespace content
