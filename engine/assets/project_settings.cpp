/*
 * Lists the settings' fields for the type system and hands the layer names to Layers in order,
 * starting at layer 8.
 */
#include "engine/assets/project_settings.h"

#include "engine/base/describe.h"
#include "engine/scene/layers.h"

namespace engine {

ENGINE_TYPE(ProjectSettings, Asset, product, company, identifier, icon, startScene,
            standaloneScenes, layers);

void ProjectSettings::NameLayers() const {
    int layer = 8;
    for (const std::string& layerName : layers) Layers::SetName(layer++, layerName);
}

}  // namespace engine
