#pragma once

#include "tools/content/catalog.h"

namespace content {

/// Reads the product's data as the game will, packs it, and checks what it names. Afterwards its
/// `links` are complete and hold published names. Throws Error.
void Link(Catalog::Item& item, const Catalog& catalog);

}  // namespace content
