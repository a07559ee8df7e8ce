#pragma once

// How the game's data reaches the layers above it, and how those reach the procedures.

#include "engine/base/signal.h"
#include "engine/base/statics.h"
#include "engine/host/language.h"
#include "game/data/ui_form_id.h"

struct ParkingData;

/// The garage, as the player's data sees it. The merge board plugs itself in when it is created:
/// `GarageLink::current = {*this, *this};`. While there is none, the calls are left out.
class GarageLink {
public:
    static inline engine::Ref<GarageLink>& current = engine::GameStatic<engine::Ref<GarageLink>>();

    /// Adds every car and every box that stands on a space, in the order of the spaces.
    virtual void ListPieces(ParkingData& board) const = 0;
    /// A speed-up began, grew or ended.
    virtual void RefreshIcome() = 0;
    virtual void OpenForm(UIFormId form) = 0;

protected:
    ~GarageLink() = default;
};

/// What the two races tell the layers around them.
struct RaceLink {
    /// Chinese, French, Russian or English. The race manager sets it when it is created.
    static inline engine::Language& CurLanguageType =
        engine::GameStatic<engine::Language>(engine::Language::English);

    /// The race manager has its tables and sounds. The switch to the garage scene waits for this.
    static inline engine::Signal<>& DataLoaded = engine::GameStatic<engine::Signal<>>();

    /// A form of a level scene asks for the garage. Nobody listens outside a level scene.
    static inline engine::Signal<>& BackToMenu = engine::GameStatic<engine::Signal<>>();
};
