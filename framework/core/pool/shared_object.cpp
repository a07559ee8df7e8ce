/*
 * Holds the default hooks, which keep an entry's use count and target.
 */
#include "framework/core/pool/shared_object.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"

namespace Bastrel {

ENGINE_TYPE(SharedObject, void);

SharedObject::SharedObject(std::string name, engine::Object* target) : Target(target) {
    // The name is moved only when there is a target, so the error can still print it.
    if (target)
        Name = std::move(name);
    else
        Log::Error("Target '{0}' is invalid.", name);
}

void SharedObject::OnRecycle() {
    if (--UseCount < 0)
        Log::Error("Object {0} recycle error, because the using count has been less then 0.", Name);
}

// A forced unload gives no warning, as Destroy takes entries in use too.
void SharedObject::OnUnload(bool force) {
    if (!force && IsInUsing()) Log::Warning("Unload object {0} that have been using.", Name);
    Target = nullptr;
}

}  // namespace Bastrel
