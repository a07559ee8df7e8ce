/*
 * Formats coins and distances as short texts, converts between directions and Euler angles, and
 * vibrates the device. Both FormatCoin overloads go through Connected to GetFormatCoin, which
 * takes its unit from kUnits. Vibration has two separate ways: DoShake and CancelShake call the
 * activity kept in m_class, while DelayDoShake is a routine that repeats platform::Vibrate.
 */
#include "game/data/utility/extend_tool.h"

#include "engine/base/console.h"
#include "engine/base/statics.h"
#include "framework/core/utility/vandor_extension.h"
#include "platform/services/services.h"

using engine::Decimal;
using engine::Vec3;

namespace ExtendTool {
namespace {

// From large to small, as GetFormatCoin takes the first unit that the amount reaches.
constexpr struct {
    int exponent;
    std::string_view suffix;
} kUnits[] = {{26, "ae"}, {24, "ad"}, {21, "ac"}, {18, "ab"}, {15, "aa"},
              {12, "t"},  {9, "b"},   {6, "m"},   {3, "k"}};

constexpr int kMillisecondsPerBuzz = 500;

/// The activity, from the first request to vibrate on.
auto& m_class = engine::GameStatic<platform::JavaHandle>();

std::string PatternFor(int places) { return places > 0 ? "0." + std::string(places, '0') : "0"; }

std::string Connected(const Decimal& coin, int fixNum, std::string_view connect, int forward) {
    std::string text = GetFormatCoin(coin, fixNum);
    // With "x" to connect, a forward of 0 gives x1.50k, and any other value 1.50kx.
    return text.insert(forward != 0 ? text.size() : 0, connect);
}

}  // namespace

// 1500 with a fixNum of 2 is 1.50k. Below 1000, which includes negative amounts, there is no
// suffix and fixNum has no effect.
std::string GetFormatCoin(const Decimal& coin, int fixNum) {
    for (const auto& [exponent, suffix] : kUnits)
        if (const Decimal unit(engine::BigInteger::PowerOfTen(exponent)); coin >= unit)
            return (coin / unit).ToString(PatternFor(fixNum)).append(suffix);
    return coin.ToString("0");
}

void FormatCoin(engine::Text& text, const Decimal& coin, int fixNum, std::string_view ConnectStr,
                int forward) {
    text.text = Connected(coin, fixNum, ConnectStr, forward);
}

void FormatCoin(engine::InputField& inputField, const Decimal& coin, int fixNum,
                std::string_view ConnectStr, int forward) {
    inputField.SetText(Connected(coin, fixNum, ConnectStr, forward));
}

void FormatDistance(engine::Text& text, float distance, int fixNum) {
    const bool isFar = distance >= 1000;
    text.text = engine::ToText(isFar ? distance / 1000 : distance, PatternFor(fixNum)) +
                (isFar ? "km" : "m");
}

Vec3 ForwardToAngle(Vec3 Forward) { return engine::ToEuler(engine::LookAlong(Forward)); }

Vec3 AngleToForward(Vec3 Angle) { return engine::FromEuler(Angle) * engine::kForward; }

// Takes off one turn at most: 270 becomes -90, 180 stays, and 600 would only come down to 240.
Vec3 AngleBetween180(Vec3 vAngle) {
    for (int axis = 0; axis < 3; ++axis)
        if (vAngle[axis] > 180) vAngle[axis] -= 360;
    return vAngle;
}

Vec3 AngleTo360(Vec3 vAngle) {
    for (int axis = 0; axis < 3; ++axis)
        if (vAngle[axis] < 0) vAngle[axis] += 360;
    return vAngle;
}

// The degrees are added to the Euler angles, shared out by the axis, whose length does not matter:
// 30 about (0, 2, 0) adds 30 to y.
Vec3 ForwardRotateAngle(Vec3 vCurDir, float dgree, Vec3 Axis) {
    return AngleToForward(ForwardToAngle(vCurDir) + engine::Normalized(Axis) * dgree);
}

void ChangeLayer(engine::Node& obj, int Layer) {
    Bastrel::VandorExtension::SetLayerRecursively(obj, Layer);
}

void DoShake(int64_t waitTime, int64_t doTime, bool isCircle) {
    if (!m_class) m_class = platform::CurrentActivity();
    if (!m_class) return engine::Console::Info("Do Shake Class Null");
    m_class.Call("DoVibrate", waitTime, doTime, isCircle);
}

void CancelShake() { m_class.Call("CancelVibrate"); }

engine::Routine DelayDoShake(int64_t waitTime, int64_t doTime, bool isCircle) {
    if (waitTime < 1 && doTime <= 0) co_return;  // A circle of nothing would never yield.
    // A circle repeats the wait too, and goes on until the routine is stopped from outside.
    do {
        if (waitTime >= 1) co_await engine::Seconds(static_cast<float>(waitTime));
        // waitTime is in seconds, but doTime in milliseconds. A step once begun runs in full: a
        // doTime of 1200 buzzes at 0, 500 and 1000, and lasts 1.5 seconds.
        for (int64_t elapsed = 0; elapsed < doTime; elapsed += kMillisecondsPerBuzz) {
            platform::Vibrate();
            co_await engine::Seconds(kMillisecondsPerBuzz / 1000.0f);
        }
    } while (isCircle);
}

}  // namespace ExtendTool
