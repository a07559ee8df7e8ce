#pragma once

#include <any>
#include <optional>
#include <string_view>

/// The rows of UISound_uiSoundTable.
namespace UISoundId {
inline constexpr int kClick = 10000;
inline constexpr int kMerge = 10001;    ///< Also a box that opens.
inline constexpr int kCollect = 10002;  ///< Gold or diamonds, also for a sold car.
inline constexpr int kBoxShown = 10003;
inline constexpr int kFreeUpgrade = 10004;
}  // namespace UISoundId

/// The game's operations on the sound module.
namespace SoundExtension {

inline constexpr float FadeVolumeDuration = 1;

/// The sound's serial id; -1 when the table has no such row.
int PlayUISound(int uiSoundId, const std::any& userData = {});

/// The music that the operations below act on. They do nothing while it is empty.
extern std::optional<int>& _musicSerialId;

/// Starts nothing, and gives the stored id.
std::optional<int> PlayMusic(int musicId, const std::any& userData = {}, float time = 0,
                             bool ifLoop = true);
void StopMusic();
void PauseMusic();
void ResumeMusic();
float GetMusicTime();

// A group that does not exist warns, and reads as muted and silent.

bool IsMuted(std::string_view soundGroupName);
void Mute(std::string_view soundGroupName, bool mute);
float GetVolume(std::string_view soundGroupName);
void ChangeToVolume(std::string_view soundGroupName, float volume);
/// Only writes the preferences out; ChangeToVolume is what changes a volume.
void SetVolume(std::string_view soundGroupName, float volume);

}  // namespace SoundExtension
