/*
 * Looks up a scene's interface canvas by layer number, giving null outside the list.
 */
#include "game/garage/forms/ui_root_container.h"

#include "engine/base/describe.h"

ENGINE_TYPE(UIRootContainer, engine::Component, uiLayerList);

engine::Canvas* UIRootContainer::GetUILayerContainer(int layer) const {
    return layer >= 0 && layer < std::ssize(uiLayerList) ? uiLayerList[layer].Get() : nullptr;
}
