/*
 * Plays interface sounds from their table rows, controls the current music and adjusts sound
 * groups, all through the sound module. The music functions share one stored serial id and leave
 * the module alone while it is empty. The group functions look their group up by name on each
 * call, and muting also saves the settings.
 */
#include "game/data/assets/sound_extension.h"

#include "engine/base/statics.h"
#include "framework/core/log.h"
#include "framework/core/setting_mod.h"
#include "framework/presentation/sound/sound_mod.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/rows.h"

using namespace Bastrel;

namespace SoundExtension {
namespace {

// Gives null after logging a warning, so callers need only choose what a missing group means. An
// empty name is turned down before the sound module is asked.
SoundGroup* FindGroup(std::string_view name) {
    SoundGroup* group = name.empty() ? nullptr : Mod::Sound->GetSoundGroup(name);
    if (!group)
        Log::Warning(name.empty() ? "Sound group is invalid." : "Sound group '{0}' is invalid.",
                     name);
    return group;
}

}  // namespace

std::optional<int>& _musicSerialId = engine::GameStatic<std::optional<int>>();

int PlayUISound(int uiSoundId, const std::any& userData) {
    // The row supplies the file name, priority and volume. Without a row nothing is played.
    const auto* row = TableOf<UISound_uiSoundTable>()[uiSoundId];
    if (!row) return SoundMod::InvalidSoundId;
    return Mod::Sound->PlaySound(AssetUtility::GetUISoundAsset(row->ResourceName), "Sound",
                                 {.Priority = row->Priority, .VolumeInGroup = row->Volume},
                                 userData);
}

std::optional<int> PlayMusic(int, const std::any&, float, bool) { return _musicSerialId; }

void StopMusic() {
    if (_musicSerialId) Mod::Sound->StopSound(*_musicSerialId, FadeVolumeDuration);
    // Forgetting the id makes a second stop, or a later pause or resume, do nothing. The fade
    // still runs, since the sound module was given its duration with the call above.
    _musicSerialId.reset();
}

void PauseMusic() {
    if (_musicSerialId) Mod::Sound->PauseSound(*_musicSerialId);
}

void ResumeMusic() {
    if (_musicSerialId) Mod::Sound->ResumeSound(*_musicSerialId);
}

float GetMusicTime() {
    return _musicSerialId ? Mod::Sound->SoundTime(*_musicSerialId, "Music") : 0;
}

bool IsMuted(std::string_view soundGroupName) {
    const SoundGroup* group = FindGroup(soundGroupName);
    // A missing group counts as muted, in line with GetVolume, which gives 0 for it.
    return !group || group->Mute();
}

void Mute(std::string_view soundGroupName, bool mute) {
    SoundGroup* group = FindGroup(soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    // Reached just when the group exists, so a wrong name causes no write.
    Mod::Setting->Save();
}

float GetVolume(std::string_view soundGroupName) {
    const SoundGroup* group = FindGroup(soundGroupName);
    return group ? group->Volume() : 0;
}

void ChangeToVolume(std::string_view soundGroupName, float volume) {
    // The new volume is applied without saving; a call to SetVolume afterwards writes the settings
    // out.
    if (SoundGroup* group = Mod::Sound->GetSoundGroup(soundGroupName))
        group->SetVolume(volume);
    else
        Log::Warning("Sound group '{0}' is invalid.", soundGroupName);
}

void SetVolume(std::string_view, float) { Mod::Setting->Save(); }

}  // namespace SoundExtension
