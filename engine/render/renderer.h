#pragma once

#include <optional>

#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// A component that shows. Each camera draws its renderers in rising sorting order; within one
/// order the solid things come first, then the rest from far to near. The overlay comes last.
/// An override of OnEnable or OnDisable calls the one here.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Called only when a frame is drawn, which most frames of a scripted run are not. It must not
    /// change anything that the game can tell.
    virtual void Draw(DrawList& list) = 0;

    /// `sortingOrder`, counted from the showcase that it stands in, if any.
    virtual int Order() const;

    /// No camera stands for the overlay, whose world is the screen in pixels.
    virtual bool ShowsIn(const Camera* camera) const;

    /// The box in the world that it fills, if it is ground for shadows to fall on.
    virtual std::optional<Bounds> Ground() const { return {}; }

    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Stands the models and effects below it inside a canvas. They are drawn as if on this node's
/// layer, just above that canvas whatever its sorting order becomes, and are measured in its units.
class Showcase final : public Component {
public:
    static void Describe(TypeBuilder<Showcase>& type);

    /// Added to the order of the nearest renderer above. To draw over the models, give a nested
    /// canvas a still higher order.
    int sortingOrder = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
