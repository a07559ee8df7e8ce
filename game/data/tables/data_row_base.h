#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "framework/resource/data_table.h"

/// A row of a binary table: a 16-bit length that counts itself, then the fields, all big-endian.
/// Reading never throws; what a short row lacks reads as zero or as absent, and Damage says so.
class DataRowBase : public Bastrel::IRecord {
public:
    static void Describe(engine::TypeBuilder<DataRowBase>& type);

    int GetId() const override { return Id; }
    std::string Damage() const override { return _damage; }

    /// A row whose fields do not fill its length ends where it claimed to. Its fields are read
    /// from its own bytes only. A length too short to count itself gives `position` back, which
    /// ends the table there. Either is damage.
    int Parse(engine::ByteView dataRowBytes, int position) override;

    int Id = 0;

protected:
    /// Reads the described int, float and string fields, in their order.
    virtual void ParseRow();

    int16_t ReadShort() { return static_cast<int16_t>(ReadNumber(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadNumber(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadNumber(8)); }
    bool ReadBool() { return ReadShort() == 1; }
    float ReadFloat();
    double ReadDouble();
    /// Stored as milliseconds since 1970.
    engine::DateTime ReadDate();

    /// A 16-bit length that counts itself, then UTF-8. An empty text reads as absent.
    std::optional<std::string> ReadLocalString();
    std::optional<std::string> ReadCommonString() { return ReadLocalString(); }
    static std::string ToCommonString(std::string key) { return key; }

    /// Fills the first `length` of `datas`, or nothing when the table has too few bytes left.
    std::span<uint8_t> ReadBytes(std::span<uint8_t> datas, int length);
    /// Whether the row has that many bytes left.
    bool IsValidRead(int length) const { return _end - Position >= length; }

    engine::ByteView DataRowBytes;  ///< The whole table, while Parse runs.
    int Position = 0;

private:
    uint64_t ReadNumber(int byteCount);

    /// Notes the first damage of the row.
    void Damaged(std::string what);

    int _end = 0;           ///< Where the row's bytes end, within DataRowBytes.
    bool _isShort = false;  ///< A read has found too few bytes left in the row.
    std::string _damage;
};
