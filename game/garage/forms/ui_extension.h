#pragma once

#include "framework/presentation/ui/ui_mod.h"
#include "game/data/ui_form_id.h"
#include "game/garage/forms/canvas_form.h"

namespace engine {
class Slider;
}

/// Opens, finds and closes forms by their id: `UIExtension::OpenUIForm(UIFormId::ShopForm)`.
namespace UIExtension {

/// The name of the id itself when the table has no row for it.
std::string GetUIFormAssetName(UIFormId id);

/// Searches every group unless one is named; null when the form is not open.
CanvasForm* GetUIForm(UIFormId id, std::string_view groupName = {});
bool HasUIForm(UIFormId id, std::string_view groupName = {});
/// A form of that id is being loaded, to open when it is ready.
bool IsUIFormLoading(UIFormId id);
bool UIFormIsOpen(UIFormId id);

/// Returns the form's serial id at once, and -1 without a table row. A form that may exist only
/// once, and is open or loading, is left as it is.
int OpenUIForm(UIFormId id, bool hidden, const std::any& userData);
int OpenUIForm(UIFormId id, const std::any& userData = {});

void CloseUIForm(CanvasForm& form, const std::any& userData = {});
/// Nothing when none is open.
void CloseUIForm(UIFormId id, std::string_view groupName = {});

/// Undefined for a form that the table does not list.
UIFormId GetUIFormId(const Bastrel::UIForm& form);
/// One for each open form, in the order of the table.
std::vector<UIFormId> GetAllLoadUIFormIds();

// Both move evenly, in game time.
engine::Routine FadeToAlpha(engine::Ref<engine::CanvasGroup> group, float alpha, float duration);
engine::Routine SmoothValue(engine::Ref<engine::Slider> slider, float value, float duration);

}  // namespace UIExtension
