/*
 * Keeps the tweens as Movements in one list that all handles share. A handle holds only a number
 * and looks its entry up with Find, so a stale handle finds nothing. Start appends an entry, the
 * other calls change it, and AdvanceAll moves each one on and then removes those that have ended
 * or lost their owner.
 */
#include "engine/animation/tween.h"

#include <list>

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Movement {
    uint64_t id = 0;
    Ref<const Object> owner;
    float seconds = 0;
    std::function<void(float)> update;
    std::function<void()> complete;
    Ease ease = Ease::OutQuad;
    float elapsed = 0;
    bool ended = false;

    // An owner may be gone altogether or still exist but be marked as destroyed; either ends the
    // movement. An owner that is neither component nor node has no such mark to look at.
    bool IsAlive() const {
        if (ended || !owner) return false;
        if (const auto* component = dynamic_cast<const Component*>(owner.Get()))
            return !component->IsDestroyed();
        const auto* node = dynamic_cast<const Node*>(owner.Get());
        return !node || !node->IsDestroyed();
    }

    void Advance(float step) {
        elapsed += step;
        const bool arrives = elapsed >= seconds;
        // The last call passes exactly 1, which Between answers with `to` itself. Testing for
        // arrival first also keeps a duration of 0 from dividing by zero.
        update(arrives ? 1 : Eased(ease, elapsed / seconds));
        // The update may have killed this movement or destroyed its owner, and then it must not
        // complete.
        if (!arrives || !IsAlive()) return;
        ended = true;
        if (complete) complete();
    }
};

// A list, because callbacks add to it while it is walked.
auto& movements = EngineStatic<std::list<Movement>>();
uint64_t& lastId = EngineStatic<uint64_t>();

Movement* Find(uint64_t id) {
    const auto found = std::ranges::find(movements, id, &Movement::id);
    return found != movements.end() && found->IsAlive() ? &*found : nullptr;
}

}  // namespace

Tween Tween::Start(const Object& owner, float seconds, std::function<void(float)> update) {
    Tween tween;
    tween.m_Id = ++lastId;
    movements.push_back({tween.m_Id, &owner, seconds, std::move(update)});
    return tween;
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Between(node, node.transform.LocalScale(), to, seconds,
                   [&node](Vec3 scale) { node.transform.SetLocalScale(scale); });
}

Tween Tween::PunchScale(Node& node, Vec3 strength, float seconds, int vibrato, float elasticity) {
    // With a vibrato of 10 and 0.5 seconds there are 5 swings, whose reaches are 1, -0.8, 0.6,
    // -0.4 and 0, the negative ones multiplied by `elasticity`.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // Where each swing ends: full strength, then alternately below and above, ever less far.
    const auto reach = [=](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float left = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? left : -left * elasticity;
    };
    const auto update = [=, &node, rest = node.transform.LocalScale()](float share) {
        const float progress = share * static_cast<float>(swings);
        // At share 1 this equals `swings`, where the reach is 0, so the node ends at its rest
        // scale.
        const int swing = static_cast<int>(progress);
        const float within = Eased(Ease::OutQuad, progress - static_cast<float>(swing));
        node.transform.SetLocalScale(rest +
                                     strength * Lerp(reach(swing), reach(swing + 1), within));
    };
    return Start(node, seconds, update).WithEase(Ease::Linear);
}

Tween Tween::WithEase(Ease ease) const {
    if (Movement* movement = Find(m_Id)) movement->ease = ease;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> complete) const {
    if (Movement* movement = Find(m_Id)) movement->complete = std::move(complete);
    return *this;
}

bool Tween::IsRunning() const { return Find(m_Id) != nullptr; }

void Tween::Kill() const {
    if (Movement* movement = Find(m_Id)) movement->ended = true;
}

void Tween::AdvanceAll(float seconds) {
    // Entries that callbacks append during the walk have higher numbers than this, and so wait for
    // the next frame.
    const uint64_t lastBefore = lastId;
    for (Movement& movement : movements) {
        if (movement.id > lastBefore || !movement.IsAlive()) continue;
        try {
            movement.Advance(seconds);
        } catch (const std::exception& exception) {
            movement.ended = true;  // Or it would fail again in every frame.
            Console::Exception(exception);
        }
    }
    // Removal waits until the walk is over, because a callback runs from inside its own entry.
    movements.remove_if([](const Movement& movement) { return !movement.IsAlive(); });
}

}  // namespace engine
