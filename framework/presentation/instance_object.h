#pragma once

#include "engine/scene/node.h"
#include "framework/core/pool/shared_object.h"
#include "framework/resource/loading/load_callbacks.h"

namespace Bastrel {

/// The pool entry of a template's instance, which holds one use of that template. Unloading it
/// destroys the instance and hands the template back.
class InstanceObject : public SharedObject {
public:
    InstanceObject(std::string assetName, AssetPtr asset, engine::Node& instance)
        : SharedObject(std::move(assetName), &instance),
          Instance(instance),
          _asset(std::move(asset)) {}

    const engine::Ref<engine::Node> Instance;

protected:
    void OnUnload(bool force) override;

private:
    AssetPtr _asset;
};

/// Makes `instance` a child of `parent`, with no offset, rotation or scale of its own.
void PlaceAtOrigin(engine::Node& instance, engine::Node& parent);

}  // namespace Bastrel
