#pragma once

// Components for a developer to drop into a scene, and markers without behaviour.

#include "engine/scene/node.h"

/// Saves one screenshot, named after `obj`, each time `cut` is set.
class screenCut final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<screenCut>& type);

    bool cut = false;
    engine::Ref<engine::Node> obj;

private:
    void OnUpdate() override;
};

/// Wipes all progress and settings when it starts.
class test final : public engine::Component {
    void OnStart() override;
};

class Excel_Guide final : public engine::Component {};
class Constant final : public engine::Component {};
class GameInit final : public engine::Component {};
class GamePlay {};
class Builtin {};

namespace StoreAgent {

/// There is no store to ask for a review.
inline void StoreReview() {}

}  // namespace StoreAgent
