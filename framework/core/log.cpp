/*
 * Starts the log switched on and at Info, the lowest level, so every message passes at first.
 */
#include "framework/core/log.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace Bastrel {

ENGINE_ENUM(LogLevel, Info, Warning, Error);

bool& Log::Enabled = engine::GameStatic<bool>(true);
LogLevel& Log::Level = engine::GameStatic<LogLevel>(LogLevel::Info);

}  // namespace Bastrel
