#pragma once

#include "engine/scene/scene.h"

namespace platform {

/// The node of that name, made if there is none. Java addresses its messages by such names.
inline engine::Node& FindOrCreateNode(std::string_view name) {
    engine::Node* found = engine::Scene::FindNode(name);
    return found ? *found : engine::Node::Create(std::string(name));
}

}  // namespace platform
