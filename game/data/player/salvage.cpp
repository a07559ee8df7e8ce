/*
 * Parsing and checks all feed one damage flag, and reading goes on with whatever still fits. Once
 * the caller has checked its values, Finish reports the untouched old text if the flag was raised.
 */
#include "game/data/player/salvage.h"

#include "engine/host/preferences.h"
#include "framework/core/utility/json.h"

void Salvage::Report(std::string_view key, std::string_view oldText) {
    engine::Preferences::KeepDamaged(key, std::string(oldText));
}

void Salvage::ReadInto(const engine::Type& type, void* record) {
    if (m_Text.empty() || !Expect(std::ssize(m_Text) <= kMostTextBytes)) return;
    try {
        const engine::Value stored = Bastrel::Json::Parse(m_Text);
        // A missing field counts as damage, though the record just keeps its default for it.
        for (const engine::Field& field : type.fields) Expect(stored.Find(field.name) != nullptr);
        type.read(record, stored, *this);
    } catch (const engine::DataError&) {
        m_Damaged = true;
    }
}

bool Salvage::Expect(bool sound) {
    m_Damaged |= !sound;
    return sound;
}

void Salvage::Clamp(int& value, int lowest, int highest) {
    if (!Expect(value >= lowest && value <= highest)) value = std::clamp(value, lowest, highest);
}

engine::BigInteger Salvage::Amount(std::string_view digits, const engine::BigInteger& fallback) {
    if (!Expect(std::ssize(digits) <= kMostDigits)) return fallback;
    const auto amount = engine::BigInteger::TryParse(digits);
    if (!Expect(amount.has_value())) return fallback;
    // A negative amount becomes 0, not the fallback: "-5" gives 0, "abc" the fallback.
    return Expect(*amount >= 0) ? *amount : 0;
}

bool Salvage::Finish() const {
    // An empty text is a new player's, so checks that failed on it report nothing.
    if (m_Text.empty() || !m_Damaged) return false;
    Report(m_Key, m_Text);
    return true;
}
