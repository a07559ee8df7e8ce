/*
 * Puts a recorder in the place of the Java runtime, so that a test can read as text which Java
 * methods were called, in order and with their arguments. Constructions and static fields are
 * answered but not written down. The global services share the recorder, and a test that keeps
 * `java` can still read the calls made while the phone is torn down.
 */
#pragma once

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/services/services.h"
#include "tests/support/stage.h"

/// A stage whose Java runtime writes down what it is asked.
class Phone : public Stage {
public:
    struct Recorder final : platform::JavaRuntime {
        platform::JavaValue Invoke(const platform::JavaCall& call) override {
            if (call.access == platform::JavaHandle::Access::Construct) return call.target;
            if (call.access == platform::JavaHandle::Access::StaticField)
                return platform::JavaHandle("activity");
            calls.push_back(call.member + "(" + Describe(call.arguments) + ")");
            // Method calls get an empty value, whatever type the caller hoped for.
            return {};
        }
        std::vector<std::string> calls;
    };

    Phone() : Stage("") { platform::services.java = java; }

    static std::string Describe(const std::vector<platform::JavaValue>& values) {
        const auto describe = []<class T>(const T& value) -> std::string {
            // Handles are shown by class name, which gives `initPromotionSdk(activity)`.
            if constexpr (std::is_same_v<T, platform::JavaHandle>)
                return value.className;
            else if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else
                return engine::ToText(value);
        };
        std::vector<std::string> texts;
        for (const auto& value : values) texts.push_back(std::visit(describe, value));
        return engine::Join(texts, ", ");
    }

    /// The calls since the last time, joined by blanks.
    std::string TakeCalls() { return engine::Join(std::exchange(java->calls, {}), " "); }

    std::shared_ptr<Recorder> java = std::make_shared<Recorder>();
};
