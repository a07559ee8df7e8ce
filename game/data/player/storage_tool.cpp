/*
 * Writes a described record to a file named after its type and reads it back, both through the
 * engine's binary value encoding. It also tells whether the player's region is China, from the
 * country text or else the language.
 */
#include "game/data/player/storage_tool.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/application.h"
#include "game/data/links.h"

namespace Tools::StorageTool {
namespace {

std::string FileOf(const engine::Type& type) {
    return (cfg_BasePath() + "/").append(type.ShortName()) + ".data";
}

}  // namespace

std::string& g_Country = engine::GameStatic<std::string>();

std::string cfg_BasePath() {
    using engine::Application;
    return Application::GetPlatform() == engine::Platform::Windows ? Application::ShippedDataPath()
                                                                   : Application::DataPath();
}

void Save(const engine::Type& type, const void* model) {
    engine::ByteWriter writer;
    // The record is encoded in full before the file is touched.
    type.write(model).Encode(writer);
    engine::WriteFile(FileOf(type), writer.bytes);
}

void Load(const engine::Type& type, void* model) {
    const auto bytes = engine::ReadFile(FileOf(type));
    if (!bytes) return;
    engine::ByteReader reader(*bytes);
    engine::ReadContext context;
    type.read(model, engine::Value::Decode(reader), context);
}

LocalAreaType GetLocalAreaType() {
    // Once a country is set, the language no longer counts: a Chinese-language game with another
    // country gives Other.
    const bool isChina = g_Country.empty() ? RaceLink::CurLanguageType == engine::Language::Chinese
                                           : engine::Contains(g_Country, "中国");
    return isChina ? LocalAreaType::China : LocalAreaType::Other;
}

}  // namespace Tools::StorageTool
