#pragma once

#include "engine/scene/component.h"

/// Fills the Text on its node from the language table, for words that no form writes itself:
/// `Caption: {id: 1007}`.
class Caption final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Caption>& type);

    int id = 0;

private:
    void OnCreate() override;
};
