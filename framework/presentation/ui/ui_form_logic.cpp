#include "framework/presentation/ui/ui_form_logic.h"

#include "engine/base/describe.h"
#include "framework/presentation/ui/ui_form.h"

namespace Bastrel {

ENGINE_TYPE(UIFormLogic, engine::Component);

UIForm* UIFormLogic::GetUIForm() const { return GetNode().Get<UIForm>(); }

void UIFormLogic::OnInit(const std::any&) {
    if (!CachedTransform) CachedTransform = &GetTransform();
}

}  // namespace Bastrel
