#pragma once

#include <array>

#include "engine/render/image_data.h"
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

    /// The three-quarter view that stands for the car on the board and in the forms.
    engine::ImageData RenderIcon() const;

    /// The same view of the car in one dark colour, for a car that is still locked.
    engine::ImageData RenderSilhouette() const;

private:
    Shape Assembled() const;
};

}  // namespace content
