#pragma once

#include <map>

#include "engine/base/value.h"

namespace content {

/// Scalars stay text, and every value knows its origin. Throws Error.
engine::Value ParseYaml(const std::string& text, const std::string& file);

using Variables = std::map<std::string, engine::Value, std::less<>>;

/// Replaces every scalar `$name` by that variable, whatever its shape, and every `${name}` within
/// a text by its text. Throws Error at an unknown name.
engine::Value Substitute(const engine::Value& value, const Variables& variables);

/// Adds the entries of `map` to `variables`, each substituted in turn.
void Define(Variables& variables, const engine::Value& map);

// These throw Error when the value has another shape. Nothing counts as an empty list or map.
const std::string& TextOf(const engine::Value& value);
const engine::Value::List& ListOf(const engine::Value& value);
const engine::Value::Map& MapOf(const engine::Value& value);

}  // namespace content
