#pragma once

// What a player can see of the running game.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace drive {

/// Active, and if it is part of an interface, on a canvas that shows, neither faded out nor
/// scaled to nothing. It may still be covered, or scrolled out of sight.
bool IsShown(const engine::Node& node);

/// The shown nodes that `name` stands for, in the order of the tree: those whose path ends so, or
/// failing that, whose path has those names with others between. "Row/BtnBuy#3" is the third.
std::vector<engine::Node*> FindShown(std::string_view name);

/// In screen pixels; a point for a node without a rectangle, nothing for one on no canvas.
std::optional<engine::Rect> PlaceOf(const engine::Node& node);

/// The node that the pointer would hit at a screen point; null when there is none.
engine::Node* NodeAt(engine::Vec2 point);

/// A point where a press reaches the node, or the control that it is a part of, as near its middle
/// as there is one. Nothing when it is covered.
std::optional<engine::Vec2> ExposedPoint(const engine::Node& node);

/// The shown texts on a node and below it, without their markup.
std::vector<std::string> TextsOf(engine::Node& node);

/// A line for each shown node from `top` down: its name, its text, and its left, bottom, width and
/// height on the screen.
std::string DescribeTree(const engine::Node& top);

}  // namespace drive
