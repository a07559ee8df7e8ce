#pragma once

#include <optional>

#include "engine/base/describe.h"

namespace Bastrel {

/// Turns described records into JSON and back: keys are the field names, in their order, without
/// white space. Reading starts from a fresh record, so a missing key keeps its default, and ignores
/// unknown keys. Malformed text, or a value that does not fit its field, throws engine::DataError.
class IJsonHandler {
public:
    virtual ~IJsonHandler() = default;

    template <class T>
    std::string ToJson(const T& obj) const {
        return ToJson(engine::TypeOf<T>(), &obj);
    }
    template <class T>
    T ToObject(std::string_view json) const {
        T obj{};
        Overwrite(engine::TypeOf<T>(), &obj, json);
        return obj;
    }

    virtual std::string ToJson(const engine::Type& type, const void* obj) const;
    virtual void Overwrite(const engine::Type& type, void* obj, std::string_view json) const;
    /// A new object of `type`; null when none can be made.
    virtual std::shared_ptr<void> ToObject(const engine::Type& type,
                                           std::string_view json) const = 0;
};

/// The serialiser of plain records, which the save data is written with.
class VandorJsonHandler final : public IJsonHandler {
public:
    static const VandorJsonHandler Default;

    using IJsonHandler::ToObject;
    std::shared_ptr<void> ToObject(const engine::Type& type, std::string_view json) const override;
};

/// Maps only types that are known when it is compiled; given one at run time it logs an error.
class MapperJsonHandler final : public IJsonHandler {
public:
    static const MapperJsonHandler Default;

    using IJsonHandler::ToObject;
    std::shared_ptr<void> ToObject(const engine::Type& type, std::string_view json) const override;
};

/// JSON through the handler that CoreMod installs. Without one, it warns and gives nothing.
class Json {
public:
    static const IJsonHandler*& Handler;

    /// The text without a type, for a reader of its own. Malformed text throws engine::DataError.
    static engine::Value Parse(std::string_view json);

    static std::string ToJson(const engine::Type& type, const void* obj);
    template <class T>
    static std::string ToJson(const T& obj) {
        return ToJson(engine::TypeOf<T>(), &obj);
    }
    template <class T>
    static engine::Bytes ToJsonData(const T& obj) {
        const std::string json = ToJson(obj);
        return {json.begin(), json.end()};
    }

    template <class T>
    static std::optional<T> ToObject(std::string_view json) {
        return HasHandler() ? std::optional(Handler->ToObject<T>(json)) : std::nullopt;
    }
    template <class T>
    static std::optional<T> ToObject(engine::ByteView jsonData) {
        return ToObject<T>(engine::AsText(jsonData));
    }
    static std::shared_ptr<void> ToObject(const engine::Type* type, std::string_view json);
    static std::shared_ptr<void> ToObject(const engine::Type* type, engine::ByteView jsonData) {
        return ToObject(type, engine::AsText(jsonData));
    }

private:
    static bool HasHandler();
};

}  // namespace Bastrel
