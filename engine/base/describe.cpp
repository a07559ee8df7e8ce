/*
 * Turns a Value into a flag, text, vector, rotation or colour and back, and holds the checks that
 * the number and enum codecs of the header share. A form that does not fit goes through Mismatch
 * to the ReadContext, with what was wanted and what was found. Rotations pass through three Euler
 * angles, so they use the same helpers as the vectors.
 */
#include "engine/base/describe.h"

#include <fmt/core.h>
#include <strings.h>

namespace engine {
namespace {

template <class Vector>
void ReadVector(Vector& into, const Value& value, ReadContext& context) {
    if (const auto all = value.ToReal()) {
        into = Vector(static_cast<float>(*all));
        return;
    }
    const auto* list = value.If<Value::List>();
    if (!list || std::ssize(*list) != Vector::length())
        return detail::Mismatch(value, context, fmt::format("{} numbers", Vector::length()));
    // Each entry is read by itself: a bad one is reported alone, and its component is not
    // assigned.
    for (int i = 0; i < Vector::length(); ++i) Codec<float>::Read(into[i], (*list)[i], context);
}

template <class Vector>
Value WriteVector(const Vector& from) {
    Value::List list;
    for (int i = 0; i < Vector::length(); ++i) list.push_back(Codec<float>::Write(from[i]));
    return list;
}

}  // namespace

void detail::Mismatch(const Value& value, ReadContext& context, std::string_view wanted) {
    context.Fail(value, fmt::format("Expected {}, found {}.", wanted, value.Summary()));
}

std::optional<int64_t> detail::ReadInteger(const Value& value, ReadContext& context, int64_t lowest,
                                           uint64_t highest) {
    const auto read = value.ToInteger();
    // cmp_less_equal compares by value across signed and unsigned. A plain <= would turn -1 into a
    // huge unsigned number, so an int8_t, with its range of -128 to 127, would refuse every
    // negative.
    if (read && *read >= lowest && std::cmp_less_equal(*read, highest)) return read;
    Mismatch(value, context, fmt::format("a whole number from {} to {}", lowest, highest));
    return std::nullopt;
}

std::optional<int64_t> detail::ReadEnumerator(const Type& type, const Value& value,
                                              ReadContext& context) {
    // A number is taken as it is, without a look at the enumerators; only a name has to match one.
    if (const auto number = value.ToInteger()) return number;
    const auto* text = value.If<std::string>();
    std::string choices;
    for (const auto& [name, number] : type.enumerators) {
        if (text && strcasecmp(name.c_str(), text->c_str()) == 0) return number;
        choices += (choices.empty() ? "" : ", ") + name;
    }
    Mismatch(value, context, fmt::format("a {} ({})", type.ShortName(), choices));
    return std::nullopt;
}

// So that 0.1f is written as 0.1 rather than as 0.10000000149011612.
double detail::ShortestDouble(float value) {
    // fmt gives the shortest digits that read back as the same float, and ToReal parses them as a
    // double. If ToReal finds no number in the text, the float is simply widened.
    return Value(fmt::format("{}", value)).ToReal().value_or(value);
}

void Codec<bool>::Read(bool& into, const Value& value, ReadContext& context) {
    const auto read = value.ToBool();
    if (!read) return detail::Mismatch(value, context, "true or false");
    into = *read;
}
Value Codec<bool>::Write(const bool& from) { return from; }

void Codec<std::string>::Read(std::string& into, const Value& value, ReadContext& context) {
    const auto* text = value.If<std::string>();
    if (!text) return detail::Mismatch(value, context, "a text");
    into = *text;
}
Value Codec<std::string>::Write(const std::string& from) { return from; }

void Codec<Vec2>::Read(Vec2& into, const Value& value, ReadContext& context) {
    ReadVector(into, value, context);
}
Value Codec<Vec2>::Write(const Vec2& from) { return WriteVector(from); }

void Codec<Vec3>::Read(Vec3& into, const Value& value, ReadContext& context) {
    ReadVector(into, value, context);
}
Value Codec<Vec3>::Write(const Vec3& from) { return WriteVector(from); }

void Codec<Vec4>::Read(Vec4& into, const Value& value, ReadContext& context) {
    ReadVector(into, value, context);
}
Value Codec<Vec4>::Write(const Vec4& from) { return WriteVector(from); }

void Codec<Quat>::Read(Quat& into, const Value& value, ReadContext& context) {
    // Starting from the current angles lets a refused entry keep its own: if the second of three
    // fails, only the first and third are replaced.
    Vec3 degrees = ToEuler(into);
    ReadVector(degrees, value, context);
    into = FromEuler(degrees);
}
Value Codec<Quat>::Write(const Quat& from) { return WriteVector(ToEuler(from)); }

void Codec<Color>::Read(Color& into, const Value& value, ReadContext& context) {
    if (const auto* pair = value.If<Value::List>(); pair && pair->size() == 2) {
        // The colour goes first because it replaces all of `into`, alpha too; the second entry
        // then sets the alpha. ["#2c3684", 0.5] ends with an alpha of 0.5.
        Read(into, pair->front(), context);
        return Codec<float>::Read(into.a, pair->back(), context);
    }
    const auto* text = value.If<std::string>();
    const auto color = text ? Color::Parse(*text) : std::nullopt;
    if (!color) return detail::Mismatch(value, context, "a colour such as \"#2c3684\"");
    into = *color;
}
Value Codec<Color>::Write(const Color& from) { return from.ToString(); }

}  // namespace engine
