#pragma once

#include "engine/assets/template.h"

/// Stands a car's model on its node, which belongs below a Showcase.
class CarStand final : public engine::Component {
public:
    /// In the place of the one that stood there.
    void Show(int level);
    void Clear();

private:
    engine::Ref<engine::Node> m_Car;
    int m_Level = 0;
};
