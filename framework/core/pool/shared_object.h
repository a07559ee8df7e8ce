#pragma once

#include <string>

#include "engine/base/object.h"

namespace Bastrel {

/// An entry of an object pool: a name and a use count around a target. The entry only points at the
/// target; a subclass holds whatever keeps it alive, and releases it in OnUnload.
class SharedObject : public engine::Object {
public:
    /// A null target logs an error and leaves the entry without a name.
    SharedObject(std::string name, engine::Object* target);

    bool IsInUsing() const { return UseCount > 0; }

    std::string Name;
    engine::Ref<engine::Object> Target;
    bool Locked = false;  ///< Keeps it from Unload, and from nothing else.
    int UseCount = 0;

protected:
    virtual void OnRegister() {}
    /// Counts one more user.
    virtual void OnSpawn() { ++UseCount; }
    /// Counts one user less; logs an error if there was none.
    virtual void OnRecycle();
    /// It has left its pool; `force` is true when that is being destroyed. Clears the target.
    virtual void OnUnload(bool force);

private:
    friend class IObjectPool;
};

}  // namespace Bastrel
