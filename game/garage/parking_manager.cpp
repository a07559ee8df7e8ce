/*
 * Builds the grid of spaces, lays it out around the middle of the board and answers which space is
 * empty or lies under a screen point. Init creates the first spaces, and each level upgrade then
 * adds what the table grants on top. Every search runs in index order, so the position of a space
 * in m_Spaces must stay equal to its Index.
 */
#include "game/garage/parking_manager.h"

#include "engine/base/describe.h"
#include "engine/base/screen.h"
#include "framework/core/event/event_mod.h"
#include "framework/presentation/ui/ui_mod.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/rows.h"

using Bastrel::Mod;
using engine::Vec2;

namespace {

constexpr float kColumnPitch = 168;
constexpr float kRowPitch = 130;
constexpr float kPickRadius = 70;

}  // namespace

ENGINE_TYPE(ParkingManager, engine::Component, m_ParkingSpacePrefab);

bool ParkingManager::IsNear(const engine::Node& node, Vec2 point, float reach) {
    // Scales the reach with the screen's width: on a screen 1080 wide, a reach of 70 covers 105
    // pixels.
    const float proportion = engine::Screen::Size().x / 720;
    const Vec2 place = Mod::UI->UICamera()->WorldToScreen(node.transform.Position());
    return glm::distance(place, point) < proportion * reach;
}

Vec2 ParkingManager::PositionOf(int index, int count) {
    // Four spaces form a square of two by two; otherwise there are three columns below nine spaces
    // and four from nine on.
    const int columns = count == 4 ? 2 : count < 9 ? 3 : 4;
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    // The last row may be shorter and is centred by itself. Of 7 spaces in 3 columns, index 6 is
    // alone in row 2, so it lies at (0, -130).
    const int inThisRow = std::min(columns, count - row * columns);
    const Vec2 middle = Vec2(inThisRow - 1, rows - 1) / 2.0f;
    return (Vec2(index % columns, row) - middle) * Vec2(kColumnPitch, -kRowPitch);
}

void ParkingManager::Init(engine::LayoutRect& boardArea) {
    Mod::Event->Subscribe(this, &ParkingManager::OnLevelUpgrade);
    // Must be set before the spaces are spawned, as they become its children.
    m_MergeSpace = boardArea;
    SpawnSpaces(PlayerDataModule::Get().LVL());
}

void ParkingManager::Destory() { Mod::Event->Unsubscribe(this, &ParkingManager::OnLevelUpgrade); }

void ParkingManager::SpawnSpaces(int playerLevel) {
    const int wanted = TableOf<Level_level>()[playerLevel]->Parking;
    // Noted before the loop, which removes the difference.
    const bool grows = std::ssize(m_Spaces) < wanted;
    while (std::ssize(m_Spaces) < wanted) SpawnNewSpace();
    // The old spaces move too, because every position depends on the total count.
    UpdateSpacePosition();
    // Sent once, however many spaces were added, and only when they are in place, so that a
    // listener can fill them at once.
    if (grows) spacesAdded.Emit();
}

void ParkingManager::SpawnNewSpace() {
    auto& space = m_ParkingSpacePrefab->Instantiate(&m_MergeSpace->GetNode()).Require<ParkSpace>();
    // The size before the new space is appended is also its place in m_Spaces.
    space.Index = static_cast<int>(m_Spaces.size());
    space.GetNode().name = "Space" + std::to_string(space.Index);
    m_Spaces.emplace_back(space);
}

void ParkingManager::UpdateSpacePosition() {
    for (ParkSpace* space : m_Spaces) {
        const Vec2 position = PositionOf(space->Index, static_cast<int>(m_Spaces.size()));
        space->GetTransform().SetLocalPosition({position, 0});
    }
}

ParkSpace* ParkingManager::GetEmptySpace() const {
    for (ParkSpace* space : m_Spaces)
        if (space->IsEmpty()) return space;
    return nullptr;
}

ParkSpace* ParkingManager::GetSpace(int index) const {
    return index >= 0 && index < std::ssize(m_Spaces) ? m_Spaces[index].Get() : nullptr;
}

ParkSpace* ParkingManager::GetSpace(Vec2 screenPoint) const {
    for (ParkSpace* space : m_Spaces)
        if (IsNear(space->GetNode(), screenPoint, kPickRadius)) return space;
    return nullptr;
}

// The picked space must hold a car, which is compared with the car on each space.
void ParkingManager::MouseDown(const ParkSpace& picked) {
    for (ParkSpace* space : m_Spaces)
        if (space->HasCar() && space->CarParked->CanMergeWith(*picked.CarParked))
            space->PlayPrompt(true);
}

void ParkingManager::MouseUp() {
    // Clears all spaces, so nobody has to remember which were marked.
    for (ParkSpace* space : m_Spaces) space->PlayPrompt(false);
}
