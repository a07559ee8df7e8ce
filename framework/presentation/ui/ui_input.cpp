#include "framework/presentation/ui/ui_input.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "framework/core/utility/vandor_extension.h"

namespace Bastrel {

using engine::CompositionMode;
using engine::Vec2;

ENGINE_TYPE(UIInput, engine::InputSource);
ENGINE_TYPE(UIInputModule, engine::InputModule);

std::string_view UIInput::Composition() const { return Gate(InputSource::Composition()); }
Vec2 UIInput::CompositionCursor() const { return Gate(InputSource::CompositionCursor()); }
bool UIInput::MousePresent() const { return Gate(InputSource::MousePresent()); }
bool UIInput::MouseWentDown(int button) const { return Gate(InputSource::MouseWentDown(button)); }
bool UIInput::MouseWentUp(int button) const { return Gate(InputSource::MouseWentUp(button)); }
bool UIInput::MouseHeld(int button) const { return Gate(InputSource::MouseHeld(button)); }
Vec2 UIInput::MousePosition() const { return Gate(InputSource::MousePosition()); }
Vec2 UIInput::WheelDelta() const { return Gate(InputSource::WheelDelta()); }
int UIInput::TouchCount() const { return Gate(InputSource::TouchCount()); }
engine::Touch UIInput::TouchAt(int index) const { return Gate(InputSource::TouchAt(index)); }
float UIInput::Axis(std::string_view name) const { return Gate(InputSource::Axis(name)); }

bool UIInput::ActionWentDown(std::string_view name) const {
    return Gate(InputSource::ActionWentDown(name));
}

CompositionMode UIInput::GetCompositionMode() const {
    return Gate(InputSource::GetCompositionMode(), CompositionMode::Off);
}

void UIInput::SetCompositionMode(CompositionMode mode) {
    if (EnableInput) InputSource::SetCompositionMode(mode);
}

engine::Ref<UIInput>& UIInputModule::UIInput = engine::GameStatic<engine::Ref<Bastrel::UIInput>>();

void UIInputModule::OnStart() {
    if (inputOverride) {
        if (!UIInput) UIInput = dynamic_cast<Bastrel::UIInput*>(inputOverride.Get());
        return;
    }
    if (UIInput && &UIInput->GetNode() != &GetNode()) UIInput->Destroy();
    UIInput = VandorExtension::GetOrAddComponent<Bastrel::UIInput>(GetNode());
    inputOverride = UIInput;
}

}  // namespace Bastrel
