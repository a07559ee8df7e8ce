#pragma once

#include "engine/assets/template.h"
#include "game/garage/events.h"
#include "game/garage/park_space.h"

/// The grid of parking spaces, which grows with the player's level and never shrinks.
class ParkingManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParkingManager>& type);

    /// Whether `node` is nearer to a screen point than `reach`, which is in pixels of a screen
    /// that is 720 wide.
    static bool IsNear(const engine::Node& node, engine::Vec2 point, float reach);

    /// Where the space with that index lies among `count`, from the middle of the board.
    static engine::Vec2 PositionOf(int index, int count);

    void Init(engine::LayoutRect& boardArea);
    /// Stops following the player's level.
    void Destory();

    /// By index.
    const std::vector<engine::Ref<ParkSpace>>& Spaces() const { return m_Spaces; }

    // Null when there is none; of several, the one with the lowest index.
    ParkSpace* GetEmptySpace() const;
    ParkSpace* GetSpace(int index) const;
    ParkSpace* GetSpace(engine::Vec2 screenPoint) const;

    /// Spaces were added, for a new level.
    engine::Signal<> spacesAdded;

    /// Marks the cars that the one on `picked` could merge with.
    void MouseDown(const ParkSpace& picked);
    void MouseUp();

private:
    void OnLevelUpgrade(const LevelUpgradeEventArg& event) { SpawnSpaces(event.Level); }
    void SpawnSpaces(int playerLevel);
    void SpawnNewSpace();
    void UpdateSpacePosition();

    std::shared_ptr<engine::Template> m_ParkingSpacePrefab;
    std::vector<engine::Ref<ParkSpace>> m_Spaces;
    engine::Ref<engine::LayoutRect> m_MergeSpace;
};
