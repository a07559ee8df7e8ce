#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/type.h"
#include "engine/base/value.h"

namespace content {

/// A mistake in the content. Its text begins with the file and line.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The Value::origin that stands for this place. Lines count from 1; 0 is the file as a whole.
int OriginOf(const std::string& file, int line = 0);

/// "file:line"; empty for the origin 0 of a value that was made, not parsed.
std::string PlaceOf(int origin);

[[noreturn]] void FailAt(int origin, const std::string& message);

/// Reads described types from parsed values, and throws Error at what does not fit.
class Checker : public engine::ReadContext {
public:
    /// `fallback` is blamed for values that have no origin of their own.
    explicit Checker(int fallback) : m_Fallback(fallback) {}

    [[noreturn]] void Fail(const engine::Value& where, const std::string& message) override {
        FailAt(where.origin ? where.origin : m_Fallback, message);
    }

private:
    int m_Fallback;
};

}  // namespace content
