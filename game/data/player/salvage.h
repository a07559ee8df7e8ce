#pragma once

#include "engine/base/big_integer.h"
#include "engine/base/describe.h"

/// Reads a stored text that may be damaged, and keeps all of it that makes sense.
class Salvage final : engine::ReadContext {
public:
    /// Warns that the key's value had to be mended, and keeps `oldText`.
    static void Report(std::string_view key, std::string_view oldText);

    /// The longest text that is read. The largest record that the game writes, the board, takes a
    /// few kilobytes, and reading a text takes some ten times its length in memory.
    static constexpr int64_t kMostTextBytes = int64_t{1} << 20;

    Salvage(std::string_view key, std::string text) : m_Key(key), m_Text(std::move(text)) {}

    /// The JSON text laid over `record`, whose fields stay where the text has nothing that fits.
    template <class T>
    T Read(T record = {}) {
        ReadInto(engine::TypeOf<T>(), &record);
        return record;
    }

    /// Notes damage unless `sound`, which it returns.
    bool Expect(bool sound);
    void Clamp(int& value, int lowest, int highest);
    /// The most digits of an amount. The dearest car costs 17, and a number far longer could only
    /// be damage, whose sums would hold up every frame.
    static constexpr int kMostDigits = 1000;

    /// At least 0; `fallback` for what is no number or is longer than `kMostDigits`.
    engine::BigInteger Amount(std::string_view digits, const engine::BigInteger& fallback);

    /// Reports the damage, if there was any, and says so: the mended value should then be stored.
    bool Finish() const;

private:
    void Fail(const engine::Value&, const std::string&) override { m_Damaged = true; }
    void UnknownField(const engine::Value&, const engine::Type&, const std::string&) override {}
    void ReadInto(const engine::Type& type, void* record);

    std::string m_Key;
    std::string m_Text;
    bool m_Damaged = false;
};
