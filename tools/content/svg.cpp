// Pictures: the SVG files beside a *.atlas.yaml become sprites of one texture, and a *.texture.svg
// becomes a texture of its own that repeats.

#include "tools/content/svg.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/render/sprite.h"

namespace content {
namespace {

constexpr const char* kRasteriser = "rsvg-convert";
constexpr std::string_view kSpriteEnding = ".svg";
// Also ends in kSpriteEnding, which is why ImportAtlas has to leave these files out.
constexpr std::string_view kTextureEnding = ".texture.svg";

/// What a program prints; nothing when it fails.
std::optional<engine::Bytes> OutputOf(std::vector<std::string> command) {
    // The pointers reach into `command`, which is held by value and outlives the call. The array
    // must end with a null.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // With O_CLOEXEC the child inherits neither end of the pipe; the copy made for its standard
    // output does not carry the flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Until the parent's own writing end is closed, the reading below would never come to an end.
    close(ends[1]);

    engine::ByteWriter output;
    uint8_t block[16384];
    // Everything is read before waiting, since a child that has filled the pipe blocks until
    // somebody reads.
    for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;)
        output.Append({block, static_cast<size_t>(count)});
    close(ends[0]);
    int status = 0;
    // When the spawn failed there is no child to wait for, and `error` ends the test first. A
    // status other than 0 covers failing exits and deaths by signal alike.
    if (error != 0 || waitpid(child, &status, 0) < 0 || status != 0) return {};
    return std::move(output.bytes);
}

// `4` gives 4 on all sides and `1 2 3 4` one number to each. `4px` is refused because reading
// stops before the end of the text, and `4 4` because of its count.
std::optional<engine::Vec4> ParseBorder(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> n;
    for (float number; words >> number && number >= 0;) n.push_back(number);
    if (!words.eof() || (n.size() != 1 && n.size() != 4)) return {};
    return n.size() == 1 ? engine::Vec4(n[0]) : engine::Vec4(n[0], n[1], n[2], n[3]);
}

void ImportAtlas(Source& source) {
    const engine::Value settings = source.ReadYaml();
    if (!MapOf(settings).empty()) source.Fail(settings, "An atlas has no settings.");
    std::vector<AtlasPicture> pictures;
    for (const std::string& path : source.List(source.Folder(), std::string(kSpriteEnding))) {
        if (!path.ends_with(kTextureEnding)) pictures.push_back(ReadSvg(source, path));
    }
    EmitAtlas(source, source.Id(), pictures);
}

void ImportTexture(Source& source) {
    // At one pixel per unit, only data-density changes the texture's resolution.
    const auto texture = MakeRepeatingTexture(ReadSvg(source, source.Path(), 1).image);
    source.Emit<engine::Texture>(source.Id(), texture.Encode(), /*mayDeflate=*/false);
}

CONTENT_IMPORTER(".atlas.yaml", ImportAtlas);
CONTENT_IMPORTER(kTextureEnding, ImportTexture);

}  // namespace

// The XML is parsed here just for checks and attributes; the drawing is done by the rasteriser,
// which reads the file itself.
AtlasPicture ReadSvg(Source& source, const std::string& path, float pixelsPerUnit) {
    const std::string text = source.ReadText(path);
    const auto failAt = [&](ptrdiff_t offset, const std::string& message) {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        FailAt(source.Origin(path, 1 + static_cast<int>(std::count(text.begin(), end, '\n'))),
               message);
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        failAt(parsed.offset, parsed.description());
    if (const auto shadow = document.select_node("//feDropShadow").node())
        failAt(shadow.offset_debug(), "feDropShadow erases its element; blur, offset and merge.");

    const pugi::xml_node root = document.document_element();
    // Without the attribute the border is 0 on all sides.
    const auto border = ParseBorder(root.attribute("data-border").as_string("0"));
    if (!border) failAt(root.offset_debug(), "data-border takes one number or four.");
    const float density = root.attribute("data-density").as_float(1);
    // Text that is no number reads as 0 and is refused here; written this way round, the test
    // catches NaN too.
    if (!(density > 0)) failAt(root.offset_debug(), "data-density takes a number above 0.");

    // The `--` keeps a path that begins with a dash from being taken for an option.
    const auto png = OutputOf({kRasteriser, fmt::format("--zoom={}", pixelsPerUnit * density), "--",
                               source.Locate(path)});
    if (!png) failAt(0, fmt::format("{} cannot draw it.", kRasteriser));
    AtlasPicture picture{path.substr(0, path.size() - kSpriteEnding.size()),
                         engine::ImageData::FromPng(*png), *border, density};
    // Borders are in canvas units and the image is in pixels: at a scale of 2, borders of 10 left
    // and right need a width of at least 40 pixels.
    const float scale = pixelsPerUnit * density;
    if ((border->x + border->z) * scale > picture.image.width ||
        (border->y + border->w) * scale > picture.image.height) {
        failAt(root.offset_debug(), "The borders of data-border overlap.");
    }
    return picture;
}

// Relies on PackAtlas giving its sprites in the order of `pictures`. Each sprite's bytes begin
// with the texture's id, and the same id is recorded as a link.
void EmitAtlas(Source& source, const std::string& id, const std::vector<AtlasPicture>& pictures) {
    const Atlas atlas = PackAtlas(pictures);
    source.Emit<engine::Texture>(id, atlas.texture.Encode(), /*mayDeflate=*/false);
    for (size_t i = 0; i < pictures.size(); ++i) {
        engine::ByteWriter writer;
        writer.WriteString(id);
        writer.Write(atlas.sprites[i]);
        source.Emit<engine::Sprite>(pictures[i].name, writer.bytes)
            .links.push_back({id, source.Origin()});
    }
}

}  // namespace content
