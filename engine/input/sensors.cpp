/*
 * Holds the one Sensors instance, which its callers share and may change.
 */
#include "engine/input/sensors.h"

#include "engine/base/statics.h"

namespace engine {
namespace {
Sensors& sensors = EngineStatic<Sensors>();
}

Sensors& Sensors::Get() { return sensors; }

}  // namespace engine
