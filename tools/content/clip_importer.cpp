// Ships the description in a .clip.yaml (see engine/animation/animation_clip.h), and checks that
// whatever plays a clip has the nodes that it animates.

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/template.h"
#include "tools/content/catalog.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Node;

// The clip read here is thrown away; reading it only makes mistakes in the description fail the
// import. What ships is the encoded description itself.
void ImportClip(Source& source) {
    const engine::Value description = source.ReadYaml();
    Checker checker(source.Origin());
    AnimationClip().Read(description, checker);

    engine::ByteWriter writer;
    description.Encode(writer);
    source.Emit<AnimationClip>(source.Id(), writer.bytes);
}

/// Loads the clips that a tree links to, and no other assets.
class ClipLoader final : public Checker {
public:
    ClipLoader(const Catalog& catalog, int origin) : Checker(origin), m_Catalog(catalog) {}

    // Answers null for every other type, so a tree can be read without loading the rest of what it
    // links to. A clip is unpacked and decoded again for each link.
    std::shared_ptr<engine::Object> FindAsset(const engine::Value& name,
                                              const engine::Type& type) override {
        if (&type != &engine::TypeOf<AnimationClip>()) return nullptr;
        const engine::PackedAsset& packed =
            m_Catalog.Require(TextOf(name), name.origin).product.packed;
        const engine::Bytes bytes = engine::UnpackAsset(packed.entry, packed.stored);
        engine::ByteReader reader(bytes);
        auto clip = std::make_shared<AnimationClip>();
        // CheckClip quotes this name in its message.
        clip->name = packed.entry.id;
        clip->Decode(reader, *this);
        return clip;
    }

private:
    const Catalog& m_Catalog;
};

// Looks up each track from the node that plays the clip, so the same clip may pass on one node and
// fail on another. A player without a clip passes.
void CheckClip(const AnimationClip* clip, Node& node, int origin) {
    if (!clip) return;
    for (const AnimationClip::Track& track : clip->tracks) {
        if (track.FindHolder(node)) continue;
        FailAt(origin, fmt::format("'{}' plays '{}', but lacks the node '{}' or its component.",
                                   node.Path(), clip->name, track.path));
    }
}

void CheckPlayers(Node& node, int origin) {
    if (const auto* player = node.Get<engine::ClipPlayer>())
        CheckClip(player->clip.get(), node, origin);
    const auto* animator = node.Get<engine::Animator>();
    if (!animator) return;
    for (const engine::Animator::State& state : animator->states) {
        CheckClip(state.clip.get(), node, origin);
        // An empty `next` names no state, so there is nothing to look for.
        if (!state.next.empty() &&
            std::ranges::count(animator->states, state.next, &engine::Animator::State::name) == 0)
            FailAt(origin, fmt::format("'{}' has no state '{}'.", node.Path(), state.next));
    }
}

// Searches the raw tree, children included, so that CheckTrees builds nodes only for trees that
// play something.
bool HasPlayers(const engine::Value& tree) {
    if (tree.Find("ClipPlayer") || tree.Find("Animator")) return true;
    const engine::Value* children = tree.Find("children");
    return children && std::ranges::any_of(ListOf(*children), HasPlayers);
}

// Runs on expanded trees, so nodes that came from other trees are checked too. The first mistake
// throws out of the whole check, so a build reports one at a time from here.
void CheckTrees(const Catalog& catalog) {
    for (const auto& [product, destination] : catalog.items) {
        if (product.form != Product::Form::Tree || !HasPlayers(product.data)) continue;
        ClipLoader loader(catalog, product.origin);
        engine::Template tree;
        tree.Read(product.data, loader);
        const int origin = product.origin;
        // The tree is local to this round, so handing out its nodes as mutable affects no one
        // else.
        const_cast<Node&>(tree.Root()).Walk([origin](Node& node) { CheckPlayers(node, origin); });
    }
}

CONTENT_IMPORTER(".clip.yaml", ImportClip);
CONTENT_CHECK(CheckTrees);

}  // namespace
}  // namespace content
