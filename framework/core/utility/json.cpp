#include "framework/core/utility/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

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

/// Builds the value as the parser reads, so that a long list or an object of many keys costs no
/// more than its length. A key that comes again takes the place of the first, with the later value.
class ValueBuilder final : public nlohmann::json_sax<Document> {
public:
    Value Take() { return std::move(m_Root); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > INT64_MAX) return Put(static_cast<double>(value));
        return Put(static_cast<int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return Put({}); }  // JSON text holds none.

    bool start_object(std::size_t) override { return Open(Value::Map{}); }
    bool key(string_t& key) override {
        m_Open.back().Enter(std::move(key));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List{}); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        throw engine::DataError(error.what());
    }

private:
    struct Container {
        /// An object of more keys than this finds them by an index.
        static constexpr std::size_t kFewKeys = 8;

        /// Makes an object's next value go to the entry of `key`, which it adds if it is new.
        void Enter(std::string key) {
            auto& map = *value.If<Value::Map>();
            if (map.size() > kFewKeys && keys.empty())
                for (std::size_t i = 0; i < map.size(); ++i) keys.emplace(map[i].first, i);
            if (keys.empty()) {
                const auto same = [&](const auto& entry) { return entry.first == key; };
                slot = std::ranges::find_if(map, same) - map.begin();
            } else {
                slot = keys.try_emplace(key, map.size()).first->second;
            }
            if (slot == map.size()) map.emplace_back(std::move(key), Value{});
        }

        Value value;
        std::unordered_map<std::string, std::size_t> keys;  ///< A large object's, to their places.
        std::size_t slot = 0;                               ///< Where an object's next value goes.
    };

    bool Put(Value value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
        } else if (auto* list = m_Open.back().value.If<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            Container& object = m_Open.back();
            (*object.value.If<Value::Map>())[object.slot].second = std::move(value);
        }
        return true;
    }
    bool Open(Value container) {
        if (std::ssize(m_Open) >= kMaxDepth)
            throw engine::DataError("The JSON text is nested too deeply.");
        m_Open.push_back({.value = std::move(container)});
        return true;
    }
    bool Close() {
        Value done = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Put(std::move(done));
    }

    Value m_Root;
    std::vector<Container> m_Open;
};

}  // namespace

Value Json::Parse(std::string_view json) {
    ValueBuilder builder;
    try {
        Document::sax_parse(json, &builder);
    } catch (const Document::exception& error) {
        throw engine::DataError(error.what());
    }
    return builder.Take();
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
