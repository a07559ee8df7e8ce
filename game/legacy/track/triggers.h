#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/node.h"
#include "game/legacy/track/check_point_data.h"

// The unseen things that lie across a track, each beside a trigger collider.

namespace GameElement {
class TurnTrack;
}

/// Where a turn begins or ends. Cars know it by the tag "Road".
class EntranceNode final : public engine::Component {
public:
    enum class EntranceType { In, Out };

    static void Describe(engine::TypeBuilder<EntranceNode>& type);

    EntranceType CurrentType = EntranceType::In;
    engine::Ref<GameElement::TurnTrack> TrackElement;
};

/// Fires CheckPointInvokeEventArgs for every car that passes.
class CheckPoint final : public engine::Component, public engine::ContactListener {
public:
    /// Numbers and links the checkpoints below `rootNode`, in the order of the tree.
    static void CreateCheckPointInfo(const engine::Node& rootNode);

    CheckPointData CurrentPointData;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// Shows or hides one of the tutorial's hints when anything passes.
class GameTutorialElement final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<GameTutorialElement>& type);

private:
    void OnTriggerBegin(engine::Collider& other) override;

    bool ifShowTutorial = false;
    bool ifTap = false;
    bool ifHold = false;
};
