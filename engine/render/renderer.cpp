/*
 * Works out when a renderer is drawn and by which cameras. Both answers depend on the nearest
 * running Showcase at or above its node, and through it on the renderer above, which may stand in
 * a showcase of its own.
 */
#include "engine/render/renderer.h"

#include "engine/base/describe.h"
#include "engine/render/camera.h"
#include "engine/render/running.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Goes up from the node itself, so the nearest showcase wins. A disabled one has left the running
// list and is passed over.
const Showcase* ShowcaseAround(const Node& start) {
    for (const Node* node = &start; node; node = node->Parent()) {
        for (const Showcase* showcase : Running<Showcase>::All()) {
            if (&showcase->GetNode() == node) return showcase;
        }
    }
    return nullptr;
}

// Begins at the parent, so that a renderer on the node itself is not taken for its own canvas.
const Renderer* CanvasAround(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParents<Renderer>() : nullptr;
}

/// Several interface cameras may see one layer, but each canvas belongs to only one of them.
bool BelongsTo(const Showcase& showcase, const Camera& camera) {
    const Renderer* canvas = CanvasAround(showcase.GetNode());
    if (!canvas) return true;
    while (canvas && !canvas->ShowsIn(&camera)) canvas = CanvasAround(canvas->GetNode());
    return canvas != nullptr;
}

}  // namespace

ENGINE_TYPE(Renderer, Component, sortingOrder);
ENGINE_TYPE(Showcase, Component, sortingOrder);

void Renderer::OnEnable() { Running<Renderer>::Add(this); }
void Renderer::OnDisable() { Running<Renderer>::Remove(this); }

int Renderer::Order() const {
    const Showcase* showcase = ShowcaseAround(GetNode());
    if (!showcase) return sortingOrder;
    const Renderer* canvas = CanvasAround(showcase->GetNode());
    // With a canvas of order 10, a showcase of 1 and 2 here, the result is 13.
    return (canvas ? canvas->Order() : 0) + showcase->sortingOrder + sortingOrder;
}

bool Renderer::ShowsIn(const Camera* camera) const {
    if (!camera) return false;
    const Showcase* showcase = ShowcaseAround(GetNode());
    if (!showcase) return camera->layers.Has(GetNode().layer);
    // Inside a showcase the renderer's own layer is not looked at.
    return camera->layers.Has(showcase->GetNode().layer) && BelongsTo(*showcase, *camera);
}

void Showcase::OnEnable() { Running<Showcase>::Add(this); }
void Showcase::OnDisable() { Running<Showcase>::Remove(this); }

}  // namespace engine
