// A font is shipped whole, so that any text can be shown. Its glyphs are drawn as the game first
// needs them.

#include "engine/render/text/font.h"
#include "tools/content/importer.h"

namespace content {
namespace {

struct FontSource {
    static void Describe(engine::TypeBuilder<FontSource>& type);

    std::string file;
    float weight = 0;
};

ENGINE_TYPE(FontSource, void, file, weight);

void ImportFont(Source& source) {
    const engine::Value yaml = source.ReadYaml();
    const auto font = source.Read<FontSource>(yaml);
    const engine::Bytes stored =
        engine::Font::Encode(engine::AsBytes(source.ReadText(font.file)), font.weight);
    try {
        engine::ByteReader reader(stored);
        engine::ReadContext noLinks;
        engine::Font().Decode(reader, noLinks);
    } catch (const engine::DataError& error) {
        source.Fail(yaml, font.file + ": " + error.what());
    }
    // Inflating the Chinese font would stall the frame that first shows a character of it.
    source.Emit<engine::Font>(source.Id(), stored, /*mayDeflate=*/false);
}

CONTENT_IMPORTER(".font.yaml", ImportFont);

}  // namespace
}  // namespace content
