#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// Where a partly filled image starts. `Clock` sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clock };

/// A sprite stretched over a rectangle, or plain colour without one. A sprite with a border is
/// sliced: its corners keep their size, and get smaller only when they would not fit.
/// In a rectangle that was given no size it takes the sprite's.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const QuadMesh& Quads() override;

    std::shared_ptr<Sprite> sprite;
    float fill = 1;  ///< How much of it shows, from 0 to 1. A sliced bar keeps its round end.
    FillFrom fillFrom = FillFrom::Left;
    bool keepAspect = false;  ///< Fits the sprite inside the rectangle, unstretched.
    float borderScale = 1;

private:
    struct Shape {
        Ref<Sprite> sprite;
        Rect bounds;
        float fill = 0;
        FillFrom fillFrom = FillFrom::Left;
        bool keepAspect = false;
        float borderScale = 0;

        bool operator==(const Shape&) const = default;
    };

    void OnCreate() override;
    void Build(Rect area);
    void AddSlices(const Rect& area, Vec4 border);
    void Sweep(const Rect& area);

    Shape m_Built;
};

}  // namespace engine
