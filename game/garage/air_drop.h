#pragma once

#include "engine/canvas/graphics/image.h"

struct Airdrop_airdrop;

/// An offer that drifts over the garage for a while. A tap on it opens the air-drop form.
class AirDrop final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AirDrop>& type);

    /// Also the form's user data, as a `const Airdrop_airdrop*`.
    const Airdrop_airdrop* m_data = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnClick(engine::Node& icon);

    engine::Ref<engine::Image> m_Icon;
};
