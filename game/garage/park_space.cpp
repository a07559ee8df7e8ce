/*
 * Seats a car or a box on a board space and shows the car's level and the merge animation. Both
 * ways of parking link the space and its piece to each other and put the piece in place before
 * they save the board. When a car is picked up, only the label goes: CarParked keeps pointing at
 * it.
 */
#include "game/garage/park_space.h"

#include "engine/base/describe.h"
#include "game/data/assets/sound_extension.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/garage/merge_master.h"

namespace {

constexpr float kPieceLift = 20;
constexpr float kCarScale = 1.2f;

}  // namespace

ENGINE_TYPE(ParkSpace, engine::Component, m_LevelIcon, m_LevelTex, m_Anim, m_AnimPrompt, m_Icon1,
            m_Icon2, m_IconNew);

// A race may have hidden the garage in the middle of a merge, which stopped the animation there.
void ParkSpace::OnEnable() {
    for (const auto& part : m_Anim->GetNode().Children()) part->SetActive(false);
}

void ParkSpace::ParkCar(Car& car) {
    CarParked = car;
    car.m_Space = this;
    Hold(car.GetNode(), kCarScale);
    car.Land();
    m_LevelIcon->SetActive(true);
    m_LevelTex->text = std::to_string(car.m_Level);
    PlayerAssetsDataModule::Get().SaveCarParkingData();
}

void ParkSpace::ParkBox(Box& box) {
    BoxParked = box;
    box.m_Space = this;
    Hold(box.GetNode(), 1);
    PlayerAssetsDataModule::Get().SaveCarParkingData();
}

void ParkSpace::Hold(engine::Node& piece, float scale) {
    piece.SetParent(&GetNode(), engine::Node::Keep::Local);
    // A newly attached piece takes the animation's index, which pushes the animation behind it in
    // the sibling order, so that the merge is drawn over the piece.
    piece.SetSiblingIndex(m_Anim->GetNode().SiblingIndex());
    piece.transform.SetLocalPosition({0, kPieceLift, 0});
    piece.transform.SetLocalScale(engine::Vec3(scale));
}

// A car must be parked here, since the icons for both halves and for the result are taken from it.
void ParkSpace::PlayAnim() {
    m_Icon1->sprite = m_Icon2->sprite = CarParked->m_Image->sprite;
    m_IconNew->sprite = MergeMaster::instance->CarIcon(CarParked->m_Level + 1);
    OnCarLeave();
    // Otherwise neighbouring spaces could cover the icons as they fly.
    GetNode().MoveToFront();
    m_Anim->Play();
    SoundExtension::PlayUISound(UISoundId::kMerge);
}

void ParkSpace::PlayPrompt(bool play) { m_AnimPrompt->GetNode().SetActive(play); }

void ParkSpace::OnCarLeave() {
    m_LevelTex->text = "0";
    m_LevelIcon->SetActive(false);
}
