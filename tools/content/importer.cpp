/*
 * Gives importers their view of the source files and picks the importer whose ending fits a path.
 * File reads go through `Locate` and listings through `List`; both note a checksum in `inputs`,
 * which `Fingerprint` can work out again later to tell whether anything changed. YAML is read as
 * text, parsed, and then has the palette's and its own variables substituted.
 */
#include "tools/content/importer.h"

#include <filesystem>

#include "engine/base/files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::vector<Importer>& Importers() {
    // Built on the first call, so importers can register during static initialisation in whatever
    // order their files are initialised.
    static std::vector<Importer> importers;
    return importers;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& root, const std::string& folder,
                                   std::string_view ending) {
    std::vector<std::string> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing)) {
        std::string path = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && path.ends_with(ending)) files.push_back(std::move(path));
    }
    // Directory order is unspecified; without the sort a listing's checksum could change while its
    // files did not.
    std::ranges::sort(files);
    return files;
}

Source::Source(std::string root, std::string path, std::string_view ending)
    : m_Root(std::move(root)),
      m_Path(std::move(path)),
      m_Id(m_Path.substr(0, m_Path.size() - ending.size())) {}

std::string Source::Folder() const { return m_Path.substr(0, m_Path.rfind('/') + 1); }

std::string Source::FullPath(const std::string& path) const { return fs::path(m_Root) / path; }

uint32_t Source::Fingerprint(const std::string& input) const {
    const size_t star = input.find('*');
    if (star == std::string::npos)
        return engine::Crc32(engine::ReadFile(FullPath(input)).value_or(engine::Bytes{}));
    uint32_t crc = 0;
    for (const auto& file : ListFiles(m_Root, input.substr(0, star), input.substr(star + 1)))
        crc = engine::Crc32(engine::AsBytes(file), crc);
    return crc;
}

std::string Source::Locate(const std::string& path) {
    if (!fs::is_regular_file(FullPath(path))) Fail(0, "There is no file '" + path + "'.");
    inputs[path] = Fingerprint(path);
    return FullPath(path);
}

std::string Source::ReadText(const std::string& path) {
    const auto bytes = engine::ReadFile(Locate(path));
    if (!bytes) Fail(0, "'" + path + "' cannot be read.");
    return std::string(engine::AsText(*bytes));
}

engine::Value Source::ReadRawYaml(const std::string& path) {
    return ParseYaml(ReadText(path), FullPath(path));
}

engine::Value Source::ReadYaml(const std::string& path) {
    engine::Value value = ReadRawYaml(path);
    // A copy, so that the file's own `let` does not reach files read later through this source.
    Variables variables = Palette();
    if (const auto own = value.Take("let")) Define(variables, *own);
    return Substitute(value, variables);
}

const Variables& Source::Palette() {
    if (!m_Palette) {
        m_Palette.emplace();
        // Read raw, because `ReadYaml` would call back into this method.
        if (fs::exists(FullPath(kPaletteFile))) Define(*m_Palette, ReadRawYaml(kPaletteFile));
    }
    return *m_Palette;
}

std::vector<std::string> Source::List(const std::string& folder, const std::string& ending) {
    const std::string listing = folder + "*" + ending;
    inputs[listing] = Fingerprint(listing);
    return ListFiles(m_Root, folder, ending);
}

void Source::Fail(const engine::Value& where, const std::string& message) const {
    Checker(Origin()).Fail(where, message);
}

void Source::Fail(int line, const std::string& message) const { FailAt(Origin(line), message); }

Product& Source::Add(Product::Form form, std::string id, const std::type_info& kind,
                     engine::Value data) {
    // A deque keeps this reference valid while more products are added at its end.
    Product& product = products.emplace_back(Product{form, {}, std::move(data), Origin()});
    product.packed.entry = {.id = id, .name = id, .type = engine::FullTypeName(kind)};
    return product;
}

const Importer* Importer::For(std::string_view path) {
    const Importer* best = nullptr;
    for (const Importer& each : Importers())
        if (path.ends_with(each.ending) && (!best || each.ending.size() > best->ending.size()))
            best = &each;
    return best;
}

bool Importer::Register(Importer importer) {
    Importers().push_back(importer);
    return true;
}

}  // namespace content
