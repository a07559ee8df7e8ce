#pragma once

#include "engine/animation/tween.h"
#include "game/data/game_define.h"

/// Hands `apply` the value `to`: at once, or gradually from `from`, at the pace that light, sky and
/// fog all change with. Either way it ends the transition that `running` stood for.
template <class T, class Apply>
void WeatherTransition(engine::Tween& running, const engine::Object& owner, T from, T to,
                       bool gradually, Apply apply) {
    running.Kill();
    if (!gradually) return apply(to);
    running =
        engine::Tween::Between(owner, from, to, GameDefine::Endless_Sky_Switch_Duration, apply)
            .WithEase(engine::Ease::Linear);
}
