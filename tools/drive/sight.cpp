/*
 * Finds nodes of the running scene by name, tells whether and where they show, and writes them out
 * as text. IsShown is the common filter for searches, texts and tree dumps, while PlaceOf supplies
 * the rectangles for dumps and for ExposedPoint, which probes them through NodeAt. Nothing is kept
 * between calls, so each answer holds for the scene as it stands.
 */
#include "tools/drive/sight.h"

#include <fmt/core.h>

#include "engine/base/screen.h"
#include "engine/base/text.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/raycaster.h"
#include "engine/canvas/graphics/text.h"
#include "engine/scene/scene.h"

namespace drive {

using namespace engine;

namespace {

bool HasNamesInPath(const Node& last, std::string_view path) {
    std::vector<std::string_view> names = Split(path, '/');
    if (last.name != names.back()) return false;
    // Climbs from the node and drops a name from the back at each match. For "Row/BtnBuy", a
    // BtnBuy in a Panel in a Row drops BtnBuy, passes over Panel and drops Row, which leaves
    // nothing and so matches.
    for (const Node* node = &last; node && !names.empty(); node = node->Parent())
        if (node->name == names.back()) names.pop_back();
    return names.empty();
}

std::optional<std::string> OwnText(const Node& node) {
    const auto* label = node.Get<Text>();
    if (!label || !label->IsRunning()) return std::nullopt;
    if (!label->markup) return label->text;
    std::vector<TextSpan> spans;
    ParseMarkup(label->text, spans);
    std::string plain;
    for (const TextSpan& span : spans)
        if (!span.icon) plain += span.text;
    return plain;
}

void Describe(const Node& node, int depth, std::string& lines) {
    // A hidden node ends the descent, so its children are left out as well.
    if (!IsShown(node)) return;
    lines += std::string(2 * depth, ' ') + node.name;
    if (const auto text = OwnText(node)) lines += " \"" + ReplaceAll(*text, "\n", "\\n") + '"';
    // PlaceOf would give a bare point for a node without a rectangle, hence the check for one
    // first.
    if (const auto place = node.Get<LayoutRect>() ? PlaceOf(node) : std::nullopt) {
        lines += fmt::format(" [{} {} {}x{}]", std::lround(place->min.x), std::lround(place->min.y),
                             std::lround(place->Size().x), std::lround(place->Size().y));
    }
    lines += '\n';
    for (const auto& child : node.Children()) Describe(*child, depth + 1, lines);
}

}  // namespace

bool IsShown(const Node& node) {
    if (!node.IsActive() || node.IsDestroyed()) return false;
    const Canvas* canvas = Canvas::Around(node);
    if (!canvas) return true;
    // One running group at zero alpha, on the node or anywhere above it, is enough to hide it.
    for (const Node* around = &node; around; around = around->Parent()) {
        const auto* group = around->Get<CanvasGroup>();
        if (group && group->IsRunning() && group->alpha <= 0) return false;
    }
    const Vec3 scale = node.transform.Scale();
    return canvas->IsShown() && scale.x != 0 && scale.y != 0;
}

std::vector<Node*> FindShown(std::string_view name) {
    const size_t mark = name.rfind('#');
    // "Row/BtnBuy#3" gives 3 and leaves "Row/BtnBuy". If no number follows the last '#', the name
    // is searched for whole.
    const std::optional<int> number =
        mark == name.npos ? std::nullopt : TryParseInt(name.substr(mark + 1));
    if (number) name = name.substr(0, mark);

    std::vector<Node*> exact, loose;
    Scene::WalkAll([&](Node& node) {
        if (HasNamesInPath(node, name) && IsShown(node))
            (node.PathEndsWith(name) ? exact : loose).push_back(&node);
    });
    // Loose matches count only when there is no exact one, so a number never runs over both lists.
    // It starts at 1, and 0 or one past the end finds nothing.
    const std::vector<Node*>& found = exact.empty() ? loose : exact;
    if (!number) return found;
    if (*number < 1 || *number > std::ssize(found)) return {};
    return {found[*number - 1]};
}

std::optional<Rect> PlaceOf(const Node& node) {
    if (const auto* rect = node.Get<LayoutRect>()) return ScreenBounds(*rect);
    const Canvas* canvas = Canvas::Around(node);
    if (!canvas) return std::nullopt;
    const Vec2 point = canvas->WorldToScreen(node.transform.Position());
    return Rect{point, point};
}

Node* NodeAt(Vec2 point) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return nullptr;
    return Raycaster::TopHit({.position = point}).node;
}

std::optional<Vec2> ExposedPoint(const Node& node) {
    const std::optional<Rect> place = PlaceOf(node);
    if (!place) return std::nullopt;
    // The middle comes first. A rectangle at (100, 200) of 50x20 is tried at (125, 210), then
    // (110, 210) and (140, 210), before the other two rows.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = place->min + place->Size() * Vec2(x, y);
            Node* hit = NodeAt(point);
            const Node* control = EventSystem::PressTarget(hit);
            // A hit on a child of the node counts, and so does one whose press goes to a control
            // around the node, as with the label of a button.
            if (hit && (hit->IsWithin(node) || (control && node.IsWithin(*control)))) return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> TextsOf(Node& node) {
    std::vector<std::string> texts;
    node.Walk([&texts](const Node& part) {
        if (const auto text = OwnText(part); text && IsShown(part)) texts.push_back(*text);
    });
    return texts;
}

std::string DescribeTree(const Node& top) {
    std::string lines;
    Describe(top, 0, lines);
    return lines;
}

}  // namespace drive
