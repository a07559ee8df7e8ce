/*
 * Finds or makes components, edits single axes of transforms and applies a layer to a whole node
 * tree.
 */
#include "framework/core/utility/vandor_extension.h"

namespace Bastrel::VandorExtension {

engine::Component* GetOrAddComponent(engine::Node& node, const engine::Type& type) {
    if (engine::Component* found = node.Get(type)) return found;
    auto made = type.Create<engine::Component>();
    return made ? &node.Add(std::move(made)) : nullptr;
}

void AxisEdit::operator()(engine::Transform& transform, float value) const {
    // The whole vector is read and written back, so the other two axes keep their values. With 5
    // on the axis and a value of 2, adding gives 7 and setting gives 2.
    engine::Vec3 vector = (transform.*get)();
    vector[axis] = adds ? vector[axis] + value : value;
    (transform.*set)(vector);
}

void LookAt2D(engine::Transform& transform, engine::Vec2 lookAtPoint) {
    // Both points are taken on the ground plane, so the direction has no vertical part.
    const engine::Vec3 direction =
        engine::Normalized(ToVector3(lookAtPoint - ToVector2(transform.Position())));
    if (direction != engine::Vec3(0)) transform.SetRotation(engine::LookAlong(direction));
}

void SetLayerRecursively(engine::Node& node, int layer) {
    node.Walk([layer](engine::Node& member) { member.layer = layer; });
}

}  // namespace Bastrel::VandorExtension
