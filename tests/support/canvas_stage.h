/*
 * Builds a scene from YAML text and drives it with pointer events, so that a test can check canvas
 * code by node name. The constructor makes a camera and a canvas through Make, then runs Frames.
 * Lookups by name go through the index operator, and OnScreen turns a node's layout into the
 * screen coordinates that the pointer methods take. These post an event and run Frames at once.
 */
#pragma once

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "tests/support/stage.h"
#include "tools/content/yaml.h"

/// A stage with a canvas seen through a camera, an event system, and a pointer to move.
class CanvasStage : public Stage {
public:
    /// `children` is the YAML list of the canvas's children.
    explicit CanvasStage(const std::string& children = "[]") {
        // `children` lands inside a brace, closed by the "}" added after it, so it must be in
        // YAML's flow style: "[]" ends the line as "children: []}".
        Make(R"(
            children:
              - {name: Eye, position: [0, 0, -100], Camera: {orthographic: true}, EventSystem: {}}
              - {name: Root, Canvas: {camera: Eye}, CanvasScaler: {}, Raycaster: {}, children: )" +
             children + "}");
        Frames();
    }

    /// Instantiates a node tree that may link to built-in resources.
    engine::Node& Make(const std::string& yaml, engine::Node* parent = nullptr) {
        struct BuiltInLinks : engine::ReadContext {
            std::shared_ptr<engine::Object> FindAsset(const engine::Value& name,
                                                      const engine::Type&) override {
                return engine::Resources::LoadAny(content::TextOf(name));
            }
        } links;
        engine::Template tree;
        tree.Read(content::ParseYaml(yaml, "test"), links);
        return tree.Instantiate(parent);
    }

    /// Active or not.
    engine::Node& operator[](std::string_view name) const {
        engine::Ref<engine::Node> found;
        engine::Scene::WalkAll([&](engine::Node& node) {
            // The walk goes on after a match; without the check on `found`, a later match would
            // replace the first.
            if (!found && node.PathEndsWith(name)) found = node;
        });
        return *found;
    }

    template <class T>
    T& Get(std::string_view name) const {
        return (*this)[name].Require<T>();
    }

    engine::Rect OnScreen(std::string_view name) const {
        const engine::Rect box = engine::ScreenBounds(Get<engine::LayoutRect>(name)).value();
        // Rounding lets tests compare whole numbers: 99.9998 becomes 100.
        return {glm::round(box.min), glm::round(box.max)};
    }

    /// Each takes one frame.
    void Press(engine::Vec2 at) { Post(engine::InputEvent::PointerDown(at)); }
    void MoveTo(engine::Vec2 at) { Post(engine::InputEvent::PointerMove(at)); }
    void Release() { Post(engine::InputEvent::PointerUp(engine::Input::PointerPosition())); }
    void Post(engine::InputEvent event) {
        engine::Input::Post(std::move(event));
        Frames();
    }

    void Tap(std::string_view name) {
        Press(OnScreen(name).Center());
        Release();
    }
};

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in Rect's namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}
}  // namespace engine
