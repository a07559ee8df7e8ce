#pragma once

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace GameElement {

class BaseCar;

/// Something on the road that vanishes with a sound when a car drives through it. Cars know it by
/// a trigger tagged "Award", on its node or below.
class BaseAward : public engine::Component {
public:
    enum class AwardType { Coin, Diamond };

    static void Describe(engine::TypeBuilder<BaseAward>& type);

    virtual AwardType CurrentType() const { return AwardType::Coin; }
    virtual void InitAward() { Show(true); }
    virtual void ResetAward() { Show(true); }
    virtual void OnEnterCar(BaseCar& car);

private:
    void Show(bool shown);

    // All optional.
    engine::Ref<engine::AudioSource> AudioAward;
    engine::Ref<engine::Node> ModelPart;
    engine::Ref<engine::ClipPlayer> Anim;
};

class AwardCoin final : public BaseAward {};

class AwardDiamond final : public BaseAward {
public:
    AwardType CurrentType() const override { return AwardType::Diamond; }
};

}  // namespace GameElement
