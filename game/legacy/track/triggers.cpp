/*
 * Turns contacts with a track's triggers into events. CreateCheckPointInfo must run before a
 * checkpoint's event can carry its place, because until then CurrentPointData stands for no
 * checkpoint.
 */
#include "game/legacy/track/triggers.h"

#include "engine/base/describe.h"
#include "engine/physics/collider.h"
#include "framework/core/event/event_mod.h"
#include "game/legacy/car/base_car.h"
#include "game/legacy/race_events.h"
#include "game/legacy/track/turn_track.h"

using namespace engine;
using Bastrel::Mod;

ENGINE_ENUM(EntranceNode::EntranceType, In, Out);
ENGINE_TYPE(EntranceNode, Component, CurrentType, TrackElement);
ENGINE_TYPE(CheckPoint, Component);
ENGINE_TYPE(GameTutorialElement, Component, ifShowTutorial, ifTap, ifHold);

void CheckPoint::CreateCheckPointInfo(const Node& rootNode) {
    const std::vector<CheckPoint*> points = rootNode.GetAllInChildren<CheckPoint>();
    const int count = static_cast<int>(points.size());
    float total = 0;
    for (int i = 0; i < count; ++i) {
        const bool isLast = i + 1 == count;
        const Transform& place = points[i]->GetTransform();
        const Vec3 here = place.Position();
        // The last checkpoint has no successor, so a point one unit ahead along its own forward
        // gives it a direction to measure by.
        const Vec3 next =
            isLast ? here + place.Forward() : points[i + 1]->GetTransform().Position();
        points[i]->CurrentPointData = {i, count, here, next, next - here, isLast};
        total += points[i]->CurrentPointData.GetDistance();
    }

    // A second pass is needed because each checkpoint stores the full length. Stretches of 30 and
    // 50 give a total of 80 and beginnings of 0, 30 and 80.
    float before = 0;
    for (CheckPoint* point : points) {
        point->CurrentPointData.SetPercentInfo(total, before);
        before += point->CurrentPointData.GetDistance();
    }
}

void CheckPoint::OnTriggerBegin(Collider& other) {
    // The search goes up the tree, so a collider on a part of the car counts too.
    if (auto* car = other.GetNode().GetInParents<GameElement::BaseCar>())
        Mod::Event->FireNow(this, CheckPointInvokeEventArgs::Make(car, CurrentPointData));
}

void GameTutorialElement::OnTriggerBegin(Collider&) {
    Mod::Event->FireNow(this, ShowHandTutorialEventArgs::Make(ifShowTutorial, ifTap, ifHold));
}
