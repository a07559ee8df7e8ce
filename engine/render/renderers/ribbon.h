#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// A band with soft sides through points of the world: what trails and lines share.
class Ribbon : public Renderer {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    float width = 0.2f;
    float endWidth = 1;  ///< As a factor on `width`.
    Color color;
    Color endColor;  ///< As a factor on `color`.

protected:
    struct Point {
        Vec3 position{};
        Vec3 facing{};    ///< Zero to face the camera.
        float along = 0;  ///< From 0 at the start to 1 at the end.
    };

    /// The material, if any, gives a further colour, a texture and the surface.
    void DrawThrough(DrawList& list, std::span<const Point> points, const Material* material) const;
};

/// A straight band from each point to the next.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;  ///< In the world.
    std::vector<std::shared_ptr<Material>> materials;
    int shownMaterial = 0;  ///< Which of `materials` it is drawn with.

private:
    std::vector<Point> m_Points;
};

/// A band that its node leaves behind. It starts at the node, and anew whenever it is enabled.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer() { endColor.a = 0; }

    void Clear() { m_Marks.clear(); }

    void Draw(DrawList& list) override;

    /// After whatever moves the node.
    int ExecutionOrder() const override { return 1000; }

    float lifetime = 2;    ///< Seconds.
    float spacing = 0.3f;  ///< The least distance between its points.
    bool flat = true;      ///< Lies across the node's forward axis; else it faces the camera.
    std::shared_ptr<Material> material;

private:
    struct Mark {
        Point point;
        double time;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    Point Head() const;

    std::vector<Mark> m_Marks;  ///< The oldest first.
    std::vector<Point> m_Points;
};

}  // namespace engine
