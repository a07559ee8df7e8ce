/*
 * Applies order once, at the start: to a canvas on the node itself for UI, otherwise to the
 * renderers in the branch except canvases. Renderers added later are not touched.
 */
#include "game/legacy/pages/utility/ui_depth.h"

#include "engine/canvas/canvas.h"
#include "game/data/utility/extend_tool.h"

using namespace engine;

ENGINE_TYPE(UIDepth, Component, order, isUI);

void UIDepth::OnStart() {
    if (isUI) {
        Canvas& canvas = ExtendTool::AddMissingComponent<Canvas>(GetNode());
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
        return;
    }
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>())
        if (!dynamic_cast<Canvas*>(renderer)) renderer->sortingOrder = order;
}
