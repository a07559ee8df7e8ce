#include "game/garage/air_drop.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "framework/core/utility/vandor_extension.h"
#include "game/data/tables/common_data.h"
#include "game/garage/forms/ui_extension.h"

namespace {

// In world units, about the middle of the screen.
constexpr float kSweepWidth = 0.8f;
constexpr double kSweepSpeed = 0.25;

}  // namespace

ENGINE_TYPE(AirDrop, engine::Component, m_Icon);

void AirDrop::OnStart() {
    // Not a routine: its time also runs while a race hides the garage.
    CallLater(CommonDataUtility::GetFloat(CommonDataID::AirdropDuration),
              [this] { GetNode().Destroy(); });
    EventTriggerListener::Get(m_Icon->GetNode()).onClick.Connect(this, &AirDrop::OnClick);
}

void AirDrop::OnUpdate() {
    const auto way = static_cast<float>(engine::Time::Now() * kSweepSpeed);
    Bastrel::VandorExtension::SetPositionX(GetTransform(),
                                           engine::PingPong(way, kSweepWidth) - kSweepWidth / 2);
}

void AirDrop::OnClick(engine::Node&) {
    GetNode().Destroy();
    UIExtension::OpenUIForm(UIFormId::AirdropForm, m_data);
}
