#pragma once

#include "engine/base/decimal.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

/// Small conversions for the race and its pages.
namespace Util {

// The empty text is 0. So, with a warning, is a text that is no such number.
int Str2Int(std::string_view str);
float Str2Float(std::string_view str);
engine::Decimal Str2Decimal(std::string_view str);

/// The empty text has no parts in these two, and one in the next two.
std::vector<int> Str2IntArray(std::string_view str, char delimiter);
std::vector<float> Str2FloatArray(std::string_view str, char delimiter);
std::vector<int> Str2IntList(std::string_view str, char delimiter);
std::vector<std::string> Str2StringArray(std::string_view str, char delimiter);

std::string ChageSecondsToMinutes(int Scened);  ///< "02:05"
std::string ChageSecondsbyMinutes(int Scened);  ///< "01:02:05"
std::string GetCurTimeStr();                    ///< "2024-03-07 18:05:09"

/// The text of a key of the "translation" table, in the race's language.
const std::string& GetTranslationStr(std::string_view key);

/// The same, with its placeholders filled.
std::string GetTranslationStr(std::string_view key, const auto&... formatStr) {
    return engine::Format(GetTranslationStr(key), formatStr...);
}
std::string GetTransLationText(std::string_view key, const auto&... formatStr) {
    return GetTranslationStr(key, formatStr...);
}

/// Whether the device is one of the phones with a notch in their screen.
bool Flag_ExternScreen();

/// Moves `child`, unless it is null, under `parent` and clears its rotation. What is not reset
/// keeps its local value.
void SetParent(engine::Node* child, engine::Node* parent, bool resetPosition = true,
               bool resetScale = true);

inline void AddChild(engine::Node* parent, engine::Node* child, bool resetPosition = true,
                     bool resetScale = true) {
    SetParent(child, parent, resetPosition, resetScale);
}
/// Under the component's node; nothing when the component is null.
inline void AddChild(engine::Component* parent, engine::Node* child, bool resetPosition = true,
                     bool resetScale = true) {
    if (parent) SetParent(child, &parent->GetNode(), resetPosition, resetScale);
}

/// AES in ECB mode with PKCS#7 padding, as Base64. Both throw std::invalid_argument unless the key
/// is 16, 24 or 32 bytes long, and Decrypt when the text was not made with it.
std::string Encrypt(std::string_view Text, std::string_view sKey);
std::string Decrypt(std::string_view Text, std::string_view sKey);

}  // namespace Util
