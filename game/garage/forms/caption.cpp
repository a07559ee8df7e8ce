/*
 * Looks its words up once, when the component is created, so a later change of id does not show.
 */
#include "game/garage/forms/caption.h"

#include "engine/base/describe.h"
#include "engine/canvas/graphics/text.h"
#include "game/data/assets/localization_extension.h"

ENGINE_TYPE(Caption, engine::Component, id);

void Caption::OnCreate() {
    GetNode().Require<engine::Text>().text = LocalizationExtension::GetInfoById(id);
}
