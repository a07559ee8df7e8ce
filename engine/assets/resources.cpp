/*
 * Serves assets by path from the one bundle that Open sets, and frees unused assets across all
 * open bundles. Before Open has succeeded, LoadAny returns null for any path.
 */
#include "engine/assets/resources.h"

#include "engine/assets/bundle.h"
#include "engine/base/console.h"
#include "engine/base/statics.h"

namespace engine {
namespace {

auto& builtIn = EngineStatic<std::shared_ptr<Bundle>>();

}  // namespace

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    if (!builtIn || !builtIn->Has(path)) return nullptr;
    try {
        return builtIn->Load(path);
    } catch (const DataError& failure) {
        Console::Error(failure.what());
        return nullptr;
    }
}

void Resources::ReleaseUnused() {
    // An asset that goes may have been the last holder of others.
    for (int released = 1; released > 0;) {
        released = 0;
        for (const auto& bundle : Bundle::AllOpen()) released += bundle->ReleaseUnused();
    }
}

// When Bundle::Open throws, the assignment is not reached and the earlier bundle stays in use.
void Resources::Open(const std::string& file) { builtIn = Bundle::Open(file); }

}  // namespace engine
