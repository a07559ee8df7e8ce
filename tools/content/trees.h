#pragma once

#include "tools/content/catalog.h"

namespace content {

/// The node tree of a template or scene, with every `use`, `repeat`, `each`, `let`, `when`, `patch`
/// and `$variable` worked out (see docs/content.md). Throws Error.
engine::Value ExpandTree(const engine::Value& tree, const Catalog& catalog,
                         const Variables& palette);

}  // namespace content
