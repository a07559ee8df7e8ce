#include "framework/presentation/ui/ui_input.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "framework/core/utility/vandor_extension.h"

namespace Bastrel {

using engine::CompositionMode;
using engine::Vec2;

ENGINE_TYPE(UIInput, engine::InputSource);
ENGINE_TYPE(UIInputModule, engine::InputModule);

std::string_view UIInput::compositionString() const { return Gate(InputSource::Composition()); }
Vec2 UIInput::compositionCursorPos() const { return Gate(InputSource::CompositionCursor()); }
bool UIInput::mousePresent() const { return Gate(InputSource::MousePresent()); }
bool UIInput::GetMouseButtonDown(int button) const {
    return Gate(InputSource::MouseWentDown(button));
}
bool UIInput::GetMouseButtonUp(int button) const { return Gate(InputSource::MouseWentUp(button)); }
bool UIInput::GetMouseButton(int button) const { return Gate(InputSource::MouseHeld(button)); }
Vec2 UIInput::mousePosition() const { return Gate(InputSource::MousePosition()); }
Vec2 UIInput::mouseScrollDelta() const { return Gate(InputSource::WheelDelta()); }
int UIInput::touchCount() const { return Gate(InputSource::TouchCount()); }
engine::Touch UIInput::GetTouch(int index) const { return Gate(InputSource::TouchAt(index)); }
float UIInput::GetAxisRaw(std::string_view name) const { return Gate(InputSource::Axis(name)); }

bool UIInput::GetButtonDown(std::string_view name) const {
    return Gate(InputSource::ActionWentDown(name));
}

CompositionMode UIInput::imeCompositionMode() const {
    return Gate(InputSource::GetCompositionMode(), CompositionMode::Off);
}

void UIInput::imeCompositionMode(CompositionMode mode) {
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
