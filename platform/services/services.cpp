/*
 * Holds the one set of services that the platform code shares.
 */
#include "platform/services/services.h"

#include "engine/base/statics.h"

namespace platform {

Services& services = engine::GameStatic<Services>();

}  // namespace platform
