/*
 * Holds what the steps of the flow share. Leaving a step runs the unsubscriptions that Listen has
 * gathered, answers to requests are matched by a pointer to the procedure, and the next scene's
 * number travels to the switching step in the machine's data.
 */
#include "game/flow/base_procedure.h"

#include "engine/base/describe.h"
#include "framework/presentation/ui/ui_mod.h"
#include "framework/resource/scene_mod.h"
#include "game/flow/switch_scene_procedure.h"
#include "game/garage/forms/ui_extension.h"

using namespace Bastrel;

ENGINE_TYPE(BaseProcedure, Procedure);

void BaseProcedure::OnLeave(Machine&, bool) {
    // The stored handlers use the event module, so without one they are dropped and not called.
    if (Mod::Event) m_Unsubscribe.Emit();
    m_Unsubscribe.Clear();
}

bool BaseProcedure::IsMine(const std::any& userData) const {
    // The cast needs the exact pointer type that AsUserData stores; user data of another type
    // gives null here, and so false.
    const auto* requester = std::any_cast<const BaseProcedure*>(&userData);
    return requester && *requester == this;
}

void BaseProcedure::SwitchToScene(Machine& fsm, int sceneId) {
    // Stored before the change of state, so that the number is there when the next step begins.
    fsm.SetData<VarInt>(NextSceneId, sceneId);
    ChangeState<SwitchSceneProcedure>(fsm);
}

void BaseProcedure::SetUpCameras() {
    if (engine::Camera* camera = Mod::UI->UICamera()) camera->multisampling = false;
    if (engine::Camera* camera = Mod::Scene->MainCamera()) camera->multisampling = true;
}

void BaseProcedure::HideGarage() {
    if (CanvasForm* menu = UIExtension::GetUIForm(UIFormId::MenuForm))
        menu->GetNode().SetActive(false);
}
