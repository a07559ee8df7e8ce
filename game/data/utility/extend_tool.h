#pragma once

#include "engine/canvas/controls/input_field.h"
#include "game/data/utility/util.h"

/// What the race and its pages share: short texts of money, translations, angles and vibration.
namespace ExtendTool {

/// 1235 is "1.24k" with `fixNum` 2: rounded, where the garage cuts. Below 1000 it is whole.
std::string GetFormatCoin(const engine::Decimal& coin, int fixNum);

/// Shows that text with `ConnectStr` before it, or after it when `forward` is not 0.
void FormatCoin(engine::Text& text, const engine::Decimal& coin, int fixNum,
                std::string_view ConnectStr = {}, int forward = 0);
void FormatCoin(engine::InputField& inputField, const engine::Decimal& coin, int fixNum,
                std::string_view ConnectStr = {}, int forward = 0);

/// From metres: "850m", "1.2km".
void FormatDistance(engine::Text& text, float distance, int fixNum);

/// Shows the translation of `key` in the race's language, with its placeholders filled.
void SetText(engine::Text& text, std::string_view key, const auto&... formatStr) {
    text.text = Util::GetTranslationStr(key, formatStr...);
}

// Euler angles, in degrees.

engine::Vec3 ForwardToAngle(engine::Vec3 Forward);
engine::Vec3 AngleToForward(engine::Vec3 Angle);
/// Takes 360 from each angle above 180.
engine::Vec3 AngleBetween180(engine::Vec3 vAngle);
/// Adds 360 to each negative angle.
engine::Vec3 AngleTo360(engine::Vec3 vAngle);
engine::Vec3 ForwardRotateAngle(engine::Vec3 vCurDir, float dgree, engine::Vec3 Axis);

/// Also of everything below it, active or not.
void ChangeLayer(engine::Node& obj, int Layer);

template <class T>
T& AddMissingComponent(engine::Node& obj) {
    T* found = obj.Get<T>();
    return found ? *found : obj.Add<T>();
}

/// Has the phone vibrate, again and again if `isCircle`. Times are milliseconds.
void DoShake(int64_t waitTime, int64_t doTime, bool isCircle);
void CancelShake();

/// Waits `waitTime` seconds, then buzzes every half second for `doTime` milliseconds.
engine::Routine DelayDoShake(int64_t waitTime, int64_t doTime, bool isCircle);

}  // namespace ExtendTool
