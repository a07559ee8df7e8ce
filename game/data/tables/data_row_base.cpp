#include "game/data/tables/data_row_base.h"

#include <bit>

#include "engine/base/describe.h"
#include "engine/base/text.h"
#include "framework/core/log.h"
#include "framework/core/utility/convert_utility.h"

using Bastrel::Log;

namespace {

/// The place of the first character that is not UTF-8, if there is one.
std::optional<size_t> FindBadCharacter(std::string_view text) {
    std::string encoded;
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        encoded.clear();
        engine::AppendUtf8(encoded, engine::DecodeUtf8(text, position));
        if (encoded != text.substr(start, position - start)) return start;
    }
    return std::nullopt;
}

}  // namespace

ENGINE_TYPE(DataRowBase, Bastrel::IRecord, Id);

// The table warns once for all its damaged rows, where each row would log one or two errors of
// its own at every start.
int DataRowBase::Parse(engine::ByteView dataRowBytes, int position) {
    if (!dataRowBytes.data() || position < 0 || position >= std::ssize(dataRowBytes)) {
        Log::Error(dataRowBytes.data() ? "Position is invalid." : "The dataRowBytes is invalid.");
        return position;
    }
    constexpr int kLengthSize = 2;
    DataRowBytes = dataRowBytes;
    Position = position;
    _end = std::ssize(dataRowBytes);
    _isShort = false;
    _damage.clear();
    const int length = ReadShort();
    const int end = position + length;
    if (length < kLengthSize) {
        // A length that does not cover itself gives no place to go on from: going on from it would
        // read the same rows again, or walk back for ever. The table stops here.
        Damaged(engine::Format("says it is {0} bytes long", length));
        DataRowBytes = {};
        Position = 0;
        return position;
    }
    // The fields are read from the row's own bytes alone: a row that says it is shorter than its
    // fields does not read those of the rows after it, which would cost each of them again.
    _end = std::min<int>(end, _end);
    ParseRow();
    // What the length says of the row comes before what one of its texts holds.
    if (_isShort)
        _damage = engine::Format("says it is {0} bytes long, too few for its fields", length);
    else if (Position != end)
        _damage = engine::Format("says it is {0} bytes long, and its fields take {1}", length,
                                 Position - position);
    DataRowBytes = {};
    Position = 0;
    return end;
}

void DataRowBase::Damaged(std::string what) {
    if (_damage.empty()) _damage = std::move(what);
}

void DataRowBase::ParseRow() {
    using Kind = engine::Type::Kind;
    const engine::Type& type = *engine::Type::Find(typeid(*this));
    for (const engine::Field* field : type.AllFields()) {
        void* place = type.Locate(*field, dynamic_cast<void*>(this));
        if (field->type->kind == Kind::Integer)
            *static_cast<int*>(place) = ReadInt();
        else if (field->type->kind == Kind::Real)
            *static_cast<float*>(place) = ReadFloat();
        else
            *static_cast<std::string*>(place) = ReadLocalString().value_or("");
    }
}

uint64_t DataRowBase::ReadNumber(int byteCount) {
    std::array<uint8_t, 8> bytes{};
    uint64_t number = 0;
    for (const uint8_t byte : ReadBytes(bytes, byteCount).first(byteCount))
        number = number << 8 | byte;
    return number;
}

float DataRowBase::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

double DataRowBase::ReadDouble() { return std::bit_cast<double>(ReadLong()); }

engine::DateTime DataRowBase::ReadDate() {
    return engine::DateTime::UnixEpoch() + engine::TimeSpan::FromMilliseconds(ReadLong());
}

std::optional<std::string> DataRowBase::ReadLocalString() {
    const int length = ReadShort() - 2;
    if (length <= 0) return std::nullopt;
    const bool isWhole = IsValidRead(length);
    engine::Bytes bytes(length);
    ReadBytes(bytes, length);
    if (!isWhole) return std::nullopt;

    std::string text = Bastrel::ConvertUtility::GetString(bytes);
    if (const auto bad = FindBadCharacter(text)) {
        Damaged(engine::Format("holds a text that is not UTF-8, at byte {0}",
                               Position - length + *bad));
        text.clear();
    }
    return text;
}

std::span<uint8_t> DataRowBase::ReadBytes(std::span<uint8_t> datas, int length) {
    if (length < 0 || length > std::ssize(datas)) {
        Log::Warning("The length is invalid, reset to max length of datas.");
        length = static_cast<int>(datas.size());
    }
    if (IsValidRead(length)) {
        std::ranges::copy(DataRowBytes.subspan(Position, length), datas.begin());
        Position += length;
    } else {
        _isShort = true;
    }
    return datas;
}
