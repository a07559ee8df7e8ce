#include "framework/core/utility/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/statics.h"
#include "framework/core/log.h"

namespace Bastrel {
namespace {

using Document = nlohmann::ordered_json;
using engine::Value;

constexpr int kMaxDepth = 64;

struct IgnoreUnknownKeys final : engine::ReadContext {
    void UnknownField(const Value&, const engine::Type&, const std::string&) override {}
};

Document ToDocument(const Value& value) {
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* integer = value.If<int64_t>()) return *integer;
    if (const auto* real = value.If<double>()) return *real;
    if (const auto* text = value.If<std::string>()) return *text;
    Document document;
    if (const auto* list = value.If<Value::List>()) {
        document = Document::array();
        for (const Value& item : *list) document.push_back(ToDocument(item));
    } else if (const auto* map = value.If<Value::Map>()) {
        document = Document::object();
        for (const auto& [key, item] : *map) document[key] = ToDocument(item);
    }
    return document;
}

Value ToValue(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_number()) {
        const bool isTooLarge =
            document.is_number_unsigned() && document.get<uint64_t>() > INT64_MAX;
        if (document.is_number_float() || isTooLarge) return document.get<double>();
        return document.get<int64_t>();
    }
    if (document.is_array()) {
        Value::List list;
        for (const Document& item : document) list.push_back(ToValue(item));
        return list;
    }
    if (document.is_null()) return {};
    Value::Map map;
    for (const auto& entry : document.items())
        map.emplace_back(entry.key(), ToValue(entry.value()));
    return map;
}

}  // namespace

Value Json::Parse(std::string_view json) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) throw engine::DataError("The JSON text is nested too deeply.");
        return true;
    };
    try {
        return ToValue(Document::parse(json, limitDepth));
    } catch (const Document::exception& error) {
        throw engine::DataError(error.what());
    }
}

std::string IJsonHandler::ToJson(const engine::Type& type, const void* obj) const {
    return ToDocument(type.write(obj)).dump(-1, ' ', false, Document::error_handler_t::replace);
}

void IJsonHandler::Overwrite(const engine::Type& type, void* obj, std::string_view json) const {
    IgnoreUnknownKeys context;
    type.read(obj, Json::Parse(json), context);
}

const VandorJsonHandler VandorJsonHandler::Default;
const MapperJsonHandler MapperJsonHandler::Default;

std::shared_ptr<void> VandorJsonHandler::ToObject(const engine::Type& type,
                                                  std::string_view json) const {
    if (!type.create) return nullptr;
    std::shared_ptr<void> obj(type.create(), type.destroy);
    Overwrite(type, obj.get(), json);
    return obj;
}

std::shared_ptr<void> MapperJsonHandler::ToObject(const engine::Type&, std::string_view) const {
    Log::Error("NotImplementedException");
    return nullptr;
}

const IJsonHandler*& Json::Handler = engine::GameStatic<const IJsonHandler*>();

std::string Json::ToJson(const engine::Type& type, const void* obj) {
    return HasHandler() ? Handler->ToJson(type, obj) : std::string();
}

std::shared_ptr<void> Json::ToObject(const engine::Type* type, std::string_view json) {
    if (!HasHandler()) return nullptr;
    if (type) return Handler->ToObject(*type, json);
    Log::Warning("Object type is null.");
    return nullptr;
}

bool Json::HasHandler() {
    if (!Handler) Log::Warning("JSON handler is null.");
    return Handler != nullptr;
}

}  // namespace Bastrel
