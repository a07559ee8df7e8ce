#pragma once

#include "engine/render/renderers/ribbon.h"

namespace GameElement {

/// The tyre marks of one orbit.
class DriftTrail final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DriftTrail>& type);

    void BeginTrail();
    /// Destroys its node once the marks have had time to fade.
    void EndTrail();

private:
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
};

}  // namespace GameElement
