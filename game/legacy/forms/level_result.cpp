/*
 * Turns the win flag of the last race and the saved level into a result, moves the saved level on
 * after a win, and later pays that result out once.
 */
#include "game/legacy/forms/level_result.h"

#include "game/data/links.h"
#include "game/data/player/player_assets_data_module.h"
#include "game/data/player/player_data_module.h"
#include "game/data/tables/rows.h"
#include "game/garage/forms/menu_form.h"
#include "game/garage/forms/ui_extension.h"
#include "game/legacy/managers/base_game_manager.h"

LevelResult LevelResult::Settle() {
    auto& player = PlayerDataModule::Get();
    LevelResult result;
    result.level = player.GameLevel();
    result.won = GameElement::BaseGameManager::IfWin;
    if (const auto* row = TableOf<Missionreward_missionreward>()[result.level])
        result.reward = row->Diamond_rewards;

    // The garage's race leads far beyond the last track, and those levels are not taken away.
    if (result.won && result.level < GameRaceData::kTrackCount) {
        // Winning level 5 saves 6, while result.level stays 5 for the reward and the texts. From
        // level 249 on, nothing is saved.
        player.SetGameLevel(result.level + 1);
        if (auto* menu = dynamic_cast<MenuForm*>(UIExtension::GetUIForm(UIFormId::MenuForm)))
            menu->SetGameLevel(std::to_string(player.GameLevel()));
    }
    return result;
}

bool LevelResult::ClaimAndLeave(int times) {
    // The flag is set before paying, so a second button or a late video can't pay again.
    if (std::exchange(m_Claimed, true)) return false;
    if (won) PlayerAssetsDataModule::Get().AddDiamond(reward * times);
    RaceLink::BackToMenu.Emit();
    return true;
}
