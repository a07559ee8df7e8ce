/*
 * Builds asset and bundle names; an empty one is logged but still constructed.
 */
#include "framework/resource/catalog/names.h"

#include "framework/core/log.h"

namespace Bastrel {

ResourceName::ResourceName(std::string name) : _name(std::move(name)) {
    if (_name.empty()) Log::Error("name is null.");
}

// _fullName is declared first, so it is built before the arguments are moved from.
BundleName::BundleName(std::string name, std::string variant)
    : _fullName(variant.empty() ? name : name + "." + variant),
      _name(std::move(name)),
      _variant(std::move(variant)) {
    if (_name.empty()) Log::Error("name is null.");
}

}  // namespace Bastrel
