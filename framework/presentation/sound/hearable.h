#pragma once

#include "engine/base/math.h"

namespace Bastrel {

/// Something that a sound can follow through the world. The sound ends when it goes inactive.
class IHearable {
public:
    virtual ~IHearable() = default;
    virtual engine::Vec3 Position() const = 0;
    virtual bool ActiveAndEnabled() const = 0;
};

}  // namespace Bastrel
