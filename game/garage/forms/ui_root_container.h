#pragma once

#include "engine/canvas/canvas.h"

/// Holds the canvases that a scene offers as layers of its interface.
class UIRootContainer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIRootContainer>& type);

    const auto& UiLayerList() const { return uiLayerList; }

    /// Null when there is no such layer.
    engine::Canvas* GetUILayerContainer(int layer) const;

private:
    std::vector<engine::Ref<engine::Canvas>> uiLayerList;
};
