#pragma once

#include "engine/base/console.h"
#include "framework/core/singleton.h"

/// Console lines that show only in debug mode.
class DebugLogger final : public Singleton<DebugLogger> {
public:
    static DebugLogger& GetInstance() { return Instance(); }

    void Log(std::string_view logContent) const {
        if (isDebugMode) engine::Console::Info(logContent);
    }

    bool isDebugMode = false;
};
