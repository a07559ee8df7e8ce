#pragma once

#include "framework/core/event/event_mod.h"
#include "framework/core/fsm/procedure_mod.h"

/// A step of the game's flow: Launch, Update, Preload, SwitchScene, and then Menu for the rest of
/// the run, unless a level scene is asked for.
class BaseProcedure : public Bastrel::Procedure {
public:
    /// The machine's VarInt that names the scene to switch to: a row of Scenes_sceneTable.
    static constexpr std::string_view NextSceneId = "NextSceneId";
    static constexpr int MenuSceneId = 1;

protected:
    using Machine = Bastrel::IFsm<Bastrel::ProcedureMod>;

    /// Takes back every Listen.
    void OnLeave(Machine& fsm, bool isShutdown) override;

    /// Subscribes methods of this procedure to their events, until it is left.
    template <class Self, class... Events>
    void Listen(void (Self::*... handlers)(const Events&)) {
        auto* self = static_cast<Self*>(this);
        (Bastrel::Mod::Event->Subscribe(self, handlers), ...);
        m_Unsubscribe.Connect([=] { (Bastrel::Mod::Event->Unsubscribe(self, handlers), ...); });
    }

    /// The user data by which this procedure knows the answers to its own requests.
    std::any AsUserData() const { return this; }
    bool IsMine(const std::any& userData) const;

    void SwitchToScene(Machine& fsm, int sceneId);

    /// Edges are smoothed for the scene's camera, and not for the interface's.
    static void SetUpCameras();
    static void HideGarage();

private:
    engine::Signal<> m_Unsubscribe;
};
