/*
 * Copies a component's fog settings over the shared ones and switches fog on.
 */
#include "engine/render/fog.h"

#include "engine/base/describe.h"

namespace engine {

ENGINE_TYPE(FogSetter, Component, color, start, end);

void FogSetter::OnEnable() {
    Fog::enabled = true;
    Fog::color = color;
    Fog::start = start;
    Fog::end = end;
}

}  // namespace engine
