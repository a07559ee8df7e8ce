#pragma once

#include "engine/scene/component.h"

namespace Bastrel {

/// Starts the framework, once every module of the launch scene has been created.
class Director final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Director>& type);

    /// The one in the loaded scenes; null when there is none.
    static Director* Ins();

    static bool& EnableRiskPerception;
    bool RequestUpdateResources = true;

private:
    void OnStart() override;
};

}  // namespace Bastrel
