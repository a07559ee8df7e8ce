#pragma once

// An importer turns the source files with one ending into assets:
//
//     void ImportShape(Source& source) {
//         const auto shape = source.Read<Shape>(source.ReadYaml());
//         source.Emit<engine::Mesh>(source.Id(), Encode(shape));
//     }
//     CONTENT_IMPORTER(".shape.yaml", ImportShape);
//
// Importers run side by side on several threads, and again only when a file that they read through
// their Source has changed. They must give the same bytes every time.

#include <deque>

#include "engine/assets/bundle_format.h"
#include "engine/base/describe.h"
#include "tools/content/error.h"
#include "tools/content/yaml.h"

namespace content {

/// Variables that every YAML file may use.
inline constexpr const char* kPaletteFile = "palette.yaml";

/// An asset that something in the content names.
struct Mention {
    std::string asset;  ///< Its id or its published name.
    int origin = 0;
};

/// One asset, or one piece for templates to use.
struct Product {
    enum class Form : uint8_t {
        Packed,  ///< Finished bytes.
        Fields,  ///< `data` holds the described fields of its type.
        Tree,    ///< `data` describes a node tree, with pieces and variables still to expand.
        Piece,   ///< Likewise, but only for other trees to use; it is not shipped.
    };

    Form form = Form::Packed;
    engine::PackedAsset packed;  ///< Its id and type are set in every form.
    engine::Value data;
    int origin = 0;
    std::vector<Mention> links;     ///< Loaded along with it. Found without help in `data`.
    std::vector<Mention> mentions;  ///< Only checked to exist, as a table's cells are.

    const std::string& Id() const { return packed.entry.id; }
};

/// One source file, as its importer sees it. Paths are relative to the content folder, unless
/// they are absolute. Whatever fails throws Error.
class Source {
public:
    Source(std::string root, std::string path, std::string_view ending);

    const std::string& Path() const { return m_Path; }  ///< "cars/01.car.yaml"
    const std::string& Id() const { return m_Id; }      ///< "cars/01"
    std::string Folder() const;                         ///< "cars/"; empty at the top.

    /// A path for other programs to open. The file counts as read.
    std::string Locate(const std::string& path);

    std::string ReadText(const std::string& path);
    std::string ReadText() { return ReadText(m_Path); }

    /// With the palette's `$names` and the file's own top-level `let:` substituted.
    engine::Value ReadYaml(const std::string& path);
    engine::Value ReadYaml() { return ReadYaml(m_Path); }
    engine::Value ReadRawYaml(const std::string& path);
    const Variables& Palette();

    /// The files in and below `folder` that end so, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& ending);

    /// A described record, or anything else that can be a field, over the defaults in `result`.
    template <class T>
    T Read(const engine::Value& value, T result = {}) const {
        Checker checker(Origin());
        engine::ReadValue(result, value, checker);
        return result;
    }

    int Origin(int line = 0) const { return Origin(m_Path, line); }
    int Origin(const std::string& path, int line) const { return OriginOf(FullPath(path), line); }
    [[noreturn]] void Fail(const engine::Value& where, const std::string& message) const;
    [[noreturn]] void Fail(int line, const std::string& message) const;

    /// An asset whose Decode reads `bytes`.
    template <class Kind>
    Product& Emit(std::string id, engine::ByteView bytes, bool mayDeflate = true) {
        Product& product = Add(Product::Form::Packed, id, typeid(Kind), {});
        product.packed = engine::PackAsset(id, product.packed.entry.type, bytes, mayDeflate);
        return product;
    }

    /// A Template or SceneAsset (Form::Tree), or an asset that is read field by field.
    Product& Add(Product::Form form, std::string id, const std::type_info& kind,
                 engine::Value data);

    /// What was read so far: a file, or "folder*ending" for a listing, with a checksum of it.
    std::map<std::string, uint32_t> inputs;
    std::deque<Product> products;

    /// The checksum that such an input has now.
    uint32_t Fingerprint(const std::string& input) const;

private:
    std::string FullPath(const std::string& path) const;

    std::string m_Root;
    std::string m_Path;
    std::string m_Id;
    std::optional<Variables> m_Palette;
};

/// The files in and below `root`/`folder` that end so, relative to `root`, sorted.
std::vector<std::string> ListFiles(const std::string& root, const std::string& folder,
                                   std::string_view ending);

struct Importer {
    std::string_view ending;
    void (*run)(Source& source);

    /// The one with the longest ending that fits; null when none does.
    static const Importer* For(std::string_view path);
    static bool Register(Importer importer);
};

#define CONTENT_IMPORTER(ending, function) \
    ENGINE_AT_STARTUP = ::content::Importer::Register({ending, function})

}  // namespace content
