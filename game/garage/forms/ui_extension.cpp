/*
 * Turns form ids into asset names through the form table and passes the work on to the UI module.
 * Opening needs a table row, while finding and closing also accept an id without one by falling
 * back on its name. The fades at the end share one routine that moves a value over time.
 */
#include "game/garage/forms/ui_extension.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"
#include "engine/canvas/controls/slider.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"

using Bastrel::Mod;
using Bastrel::UIForm;

ENGINE_ENUM(UIFormId, Undefined, LoadingForm, MenuForm, ShopForm, LevelUpgradeForm,
            FreeUpgradeCarForm, AirdropForm, OffLineRewardForm, SignForm, SpeedUpForm,
            SelectCarForm, LotteryForm, RewardForm, DiamondToGoldForm, CarUpgradeForm,
            StartGameForm, GameResultForm, DailyTaskForm, MenuTaskForm);

namespace UIExtension {
namespace {

using FormRow = UIForms_uiformTable;

// Null stands for a missing table as well as a missing row, so callers need just one check.
const FormRow* RowOf(UIFormId id) {
    const auto table = TableOf<FormRow>();
    return table ? table[static_cast<int>(id)] : nullptr;
}

std::vector<const FormRow*> AllRows() {
    const auto table = TableOf<FormRow>();
    return table ? table.Records() : std::vector<const FormRow*>();
}

std::string AssetOf(const FormRow& row) { return AssetUtility::GetUIFormAsset(row.AssetName); }

// Time is added before the value is set, so the first frame already moves. The last call lands
// exactly on `to` however the frame times add up, and a duration of 0 skips the loop and its
// division.
engine::Routine Glide(float from, float to, float duration, std::function<void(float)> set) {
    for (float time = 0; time < duration;) {
        time += engine::Time::Delta();
        set(engine::Lerp(from, to, time / duration));
        co_await engine::EndOfFrame();
    }
    set(to);
}

}  // namespace

std::string GetUIFormAssetName(UIFormId id) {
    if (const FormRow* row = RowOf(id)) return AssetOf(*row);
    for (const auto& [name, value] : engine::TypeOf<UIFormId>().enumerators)
        if (value == static_cast<int>(id)) return std::string(name);
    return std::to_string(static_cast<int>(id));
}

CanvasForm* GetUIForm(UIFormId id, std::string_view groupName) {
    const std::string asset = GetUIFormAssetName(id);
    const UIForm* form = nullptr;
    if (groupName.empty())
        form = Mod::UI->GetUIForm(asset);
    else if (const Bastrel::UIGroup* group = Mod::UI->GetUIGroup(groupName))
        form = group->GetUIForm(asset);
    // Also null for an open form whose logic is not a CanvasForm.
    return form ? dynamic_cast<CanvasForm*>(form->Logic.Get()) : nullptr;
}

bool HasUIForm(UIFormId id, std::string_view groupName) {
    return GetUIForm(id, groupName) != nullptr;
}

// Asks the UI module directly, so unlike HasUIForm it does not depend on the kind of the form's
// logic.
bool UIFormIsOpen(UIFormId id) { return Mod::UI->HasUIForm(GetUIFormAssetName(id)); }

int OpenUIForm(UIFormId id, bool hidden, const std::any& userData) {
    const FormRow* row = RowOf(id);
    if (!row) return Bastrel::UIMod::InvalidUIFormId;
    const std::string asset = AssetOf(*row);
    if (row->AllowMultiInstance == 0) {
        // Here and for a form still loading, the new `userData` and `hidden` are not used.
        if (const UIForm* open = Mod::UI->GetUIForm(asset)) return open->Id;
        if (const int loading = Mod::UI->GetLoadingUIFormId(asset); loading >= 0) return loading;
    }
    return Mod::UI->OpenUIForm(asset, row->UiGroupName, row->PauseCoveredUIForm != 0, hidden,
                               userData);
}

int OpenUIForm(UIFormId id, const std::any& userData) { return OpenUIForm(id, false, userData); }

bool IsUIFormLoading(UIFormId id) {
    const FormRow* row = RowOf(id);
    return row && Mod::UI->GetLoadingUIFormId(AssetOf(*row)) >= 0;
}

void CloseUIForm(CanvasForm& form, const std::any& userData) {
    Mod::UI->CloseUIForm(form.GetUIForm(), userData);
}

void CloseUIForm(UIFormId id, std::string_view groupName) {
    if (CanvasForm* form = GetUIForm(id, groupName)) CloseUIForm(*form);
}

UIFormId GetUIFormId(const UIForm& form) {
    // If two rows share an asset, the first one wins.
    for (const FormRow* row : AllRows())
        if (AssetOf(*row) == form.AssetName) return static_cast<UIFormId>(row->Id);
    return UIFormId::Undefined;
}

std::vector<UIFormId> GetAllLoadUIFormIds() {
    std::vector<UIFormId> ids;
    // A form open twice puts its id in the list twice.
    for (const FormRow* row : AllRows())
        ids.insert(ids.end(), Mod::UI->GetUIForms(AssetOf(*row)).size(),
                   static_cast<UIFormId>(row->Id));
    return ids;
}

engine::Routine FadeToAlpha(engine::Ref<engine::CanvasGroup> group, float alpha, float duration) {
    // The start value is read now, so the group must exist at the call; it may go during the fade,
    // hence the test at each step.
    return Glide(group->alpha, alpha, duration, [group](float now) {
        if (group) group->alpha = now;
    });
}

engine::Routine SmoothValue(engine::Ref<engine::Slider> slider, float value, float duration) {
    return Glide(slider->GetValue(), value, duration, [slider](float now) {
        if (slider) slider->SetValue(now);
    });
}

}  // namespace UIExtension
