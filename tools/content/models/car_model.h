#pragma once

#include <array>

#include "tools/content/models/modeller.h"

namespace content {

/// A car that faces +Z and stands on the ground, centred over the origin.
struct CarModel {
    struct Wheel {
        const char* name = "";
        engine::Vec3 hub{};
        engine::Vec3 tread{};  ///< Where the tyre meets the ground.
        Shape shape;           ///< Round the hub; it spins about X.
    };

    Shape body;
    std::array<Wheel, 4> wheels;  ///< Front left, front right, back left, back right.
    engine::Vec3 headlight{};     ///< The right one.
    engine::Vec3 taillight{};

    /// Builds a description with the colours and pieces that `modeller` already knows.
    static CarModel Build(const Entry& description, Modeller modeller);

    /// The body with the wheels in place.
    Shape Assembled() const;
};

}  // namespace content
