#include "framework/core/utility/convert_utility.h"

#include "engine/base/statics.h"
#include "framework/core/log.h"

namespace Bastrel {

using engine::Bytes;
using engine::ByteView;

void StreamExtension::WriteByteArray(engine::ByteWriter& stream, ByteView bytes, int& offset) {
    stream.Append(bytes);
    offset += static_cast<int>(bytes.size());
}

namespace ConvertUtility {
namespace {

bool HasDpi() {
    if (ScreenDpi <= 0) Log::Warning("You must set screen DPI first.");
    return ScreenDpi > 0;
}

Bytes FloatBytes(std::initializer_list<float> values) {
    engine::ByteWriter writer;
    for (const float value : values) writer.Write(value);
    return writer.bytes;
}

template <class T>
Bytes ArrayBytes(std::span<const T> items) {
    engine::ByteWriter stream;
    int offset = 0;
    StreamExtension::WriteByteArray(stream, GetBytes(static_cast<int32_t>(items.size())), offset);
    for (const T& item : items) StreamExtension::WriteByteArray(stream, GetBytes(item), offset);
    return stream.bytes;
}

template <class T>
void Read(engine::ByteReader& reader, T& value) {
    value = reader.Read<T>();
}

template <class T>
void Read(engine::ByteReader& reader, std::vector<T>& items) {
    items = reader.ReadArray<T>();
}

void Read(engine::ByteReader& reader, bool& value) { value = reader.Read<uint8_t>() != 0; }

void Read(engine::ByteReader& reader, engine::Quat& rotation) {
    const auto parts = reader.Read<engine::Vec4>();
    rotation = {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace

float& ScreenDpi = engine::GameStatic<float>();

float GetCentimetersFromPixels(float pixels) {
    return HasDpi() ? pixels * InchesToCentimeters / ScreenDpi : pixels;
}

float GetPixelsFromCentimeters(float centimeters) {
    return HasDpi() ? centimeters * CentimetersToInches * ScreenDpi : centimeters;
}

float GetInchesFromPixels(float pixels) { return HasDpi() ? pixels / ScreenDpi : pixels; }
float GetPixelsFromInches(float inches) { return HasDpi() ? ScreenDpi * inches : inches; }

Bytes GetBytes(std::string_view text) { return {text.begin(), text.end()}; }
Bytes GetBytes(engine::Vec2 v) { return FloatBytes({v.x, v.y}); }
Bytes GetBytes(engine::Vec3 v) { return FloatBytes({v.x, v.y, v.z}); }
Bytes GetBytes(engine::Color c) { return FloatBytes({c.r, c.g, c.b, c.a}); }
Bytes GetBytes(engine::Quat q) { return FloatBytes({q.x, q.y, q.z, q.w}); }
Bytes GetBytes(std::span<const engine::Vec2> vectors) { return ArrayBytes(vectors); }
Bytes GetBytes(std::span<const engine::Vec3> vectors) { return ArrayBytes(vectors); }

template <class T>
T Reader<T>::operator()(ByteView bytes, int& startIndex) const {
    engine::ByteReader reader(bytes);
    reader.Take(static_cast<size_t>(startIndex));
    T value{};
    Read(reader, value);
    startIndex = static_cast<int>(bytes.size() - reader.Remaining());
    return value;
}

template struct Reader<bool>;
template struct Reader<char16_t>;
template struct Reader<int16_t>;
template struct Reader<uint16_t>;
template struct Reader<int32_t>;
template struct Reader<uint32_t>;
template struct Reader<int64_t>;
template struct Reader<uint64_t>;
template struct Reader<float>;
template struct Reader<double>;
template struct Reader<engine::Vec2>;
template struct Reader<engine::Vec3>;
template struct Reader<engine::Color>;
template struct Reader<engine::Quat>;
template struct Reader<std::vector<engine::Vec2>>;
template struct Reader<std::vector<engine::Vec3>>;

std::string GetString(std::optional<ByteView> bytes) {
    if (!bytes) Log::Warning("Value is invalid.");
    return std::string(engine::AsText(bytes.value_or(ByteView())));
}

std::string GetString(std::optional<ByteView> bytes, int& startIndex) {
    std::string text = GetString(bytes);
    startIndex += static_cast<int>(text.size());
    return text;
}

}  // namespace ConvertUtility
}  // namespace Bastrel
