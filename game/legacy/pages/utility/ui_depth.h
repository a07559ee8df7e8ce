#pragma once

#include "engine/scene/component.h"

/// Gives its node, and all below it, a fixed place in the drawing order when it starts.
class UIDepth final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIDepth>& type);

    int order = 0;
    bool isUI = true;  ///< The branch holds graphics of a canvas, rather than models and effects.

private:
    void OnStart() override;
};
