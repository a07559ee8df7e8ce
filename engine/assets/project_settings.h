#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// What the engine has to know about the game, stored as the built-in resource "project".
class ProjectSettings final : public Asset {
public:
    static constexpr const char* kName = "project";
    static void Describe(TypeBuilder<ProjectSettings>& type);

    /// Gives the layers their names.
    void NameLayers() const;

    std::string product;
    std::string company;
    std::string identifier;
    std::string icon;  ///< The built-in sprite that stands for the game on the desktop.
    std::string startScene;

    /// Development scenes that need nothing of the game, and so start in its place.
    std::vector<std::string> standaloneScenes;

    std::vector<std::string> layers;  ///< The game's own, numbered from 8.
};

}  // namespace engine
