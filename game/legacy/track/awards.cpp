/*
 * Plays an award's sound and hides only its model part, not its own node, so that InitAward or
 * ResetAward can show it again.
 */
#include "game/legacy/track/awards.h"

#include "engine/base/describe.h"

namespace GameElement {

ENGINE_TYPE(BaseAward, engine::Component, AudioAward, ModelPart, Anim);
ENGINE_TYPE(AwardCoin, BaseAward);
ENGINE_TYPE(AwardDiamond, BaseAward);

void BaseAward::OnEnterCar(BaseCar&) {
    if (AudioAward) AudioAward->Play();
    Show(false);
}

void BaseAward::Show(bool shown) {
    if (ModelPart) ModelPart->SetActive(shown);
}

}  // namespace GameElement
