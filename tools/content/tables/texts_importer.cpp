// Gathers the .tsv files of a folder into the garage's or the race's table of texts.

#include <set>

#include "engine/assets/asset.h"
#include "game/data/text_tables/descs.h"
#include "tools/content/catalog.h"
#include "tools/content/tables/tables.h"

namespace content {
namespace {

using engine::Format;

struct TextFolder {
    static void Describe(engine::TypeBuilder<TextFolder>& type);

    std::string table;
    std::string key;                     ///< The name of the first column.
    std::vector<std::string> languages;  ///< The columns that every text must fill.
    int carNames = 0;                    ///< If set, car N is named by the text of this id plus N.
};
ENGINE_TYPE(TextFolder, void, table, key, languages, carNames);

struct CarName {
    static void Describe(engine::TypeBuilder<CarName>& type);

    std::string english, simplified, traditional;
};
ENGINE_TYPE(CarName, void, english, simplified, traditional);

// The id is raised before it is used, so with 100 the first car listed gets 101 and the second
// 102. A car added in the middle of the list moves the ids after it.
Sheet ReadCarNames(Source& source, int id) {
    // Append refuses unknown columns, so a folder that sets carNames needs "Id" as its key and
    // these three among its languages.
    Sheet names({"Id", "English", "ChineseSimplified", "ChineseTraditional"}, source.Origin());
    for (const std::string& path : source.List("cars/", ".car.yaml")) {
        const engine::Value car = source.ReadRawYaml(path);
        const engine::Value* entry = car.Find("name");
        if (!entry) source.Fail(car, "A car needs a 'name'.");
        const auto name = source.Read<CarName>(*entry);
        // Add gives the row the sheet's origin; the name's own replaces it, so that a mistake is
        // blamed on the car's file.
        names.Add(++id, name.english, name.simplified, name.traditional).origin = entry->origin;
    }
    return names;
}

/// The digits that follow a "{".
std::set<char> PlaceholdersOf(std::string_view text) {
    // A set, so that a translation may reorder or repeat them: "{0} of {1}" and "{1}: {0}, {0}"
    // both give 0 and 1. Only the first digit counts, so "{12}" gives 1.
    std::set<char> numbers;
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == '{' && engine::IsDigit(text[i])) numbers.insert(text[i]);
    return numbers;
}

// The first language is the measure for the others. With no language in the folder, at throws.
void CheckTranslations(const Sheet& texts, const Sheet::Row& row, const TextFolder& folder) {
    const std::string& first = folder.languages.at(0);
    for (const std::string& language : folder.languages) {
        const std::string_view text = texts.Cell(row, language);
        if (text.empty())
            FailAt(row.origin, Format("The text '{0}' lacks its {1}.", row.cells[0], language));
        if (PlaceholdersOf(text) != PlaceholdersOf(texts.Cell(row, first)))
            FailAt(row.origin, Format("The {1} of '{0}' has other placeholders than its {2}.",
                                      row.cells[0], language, first));
    }
}

void ImportTexts(Source& source) {
    const auto folder = source.Read<TextFolder>(source.ReadYaml());
    // The key stands first because CheckShape and cells[0] take the first column as the id. Notes
    // may stay empty, as only the languages are checked.
    Sheet texts({folder.key, "Notes"}, source.Origin());
    texts.columns.insert(texts.columns.end(), folder.languages.begin(), folder.languages.end());
    for (const std::string& path : source.List(source.Folder(), ".tsv"))
        texts.Append(Sheet::Read(source, path));
    if (folder.carNames != 0) texts.Append(ReadCarNames(source, folder.carNames));

    const bool isRace = folder.table == TranslationDesc::kTable;
    for (const Sheet::Row& row : texts.rows) {
        CheckTranslations(texts, row, folder);
        const std::string id = isRace ? RaceTextId(row.cells[0]) : GarageTextId(row.cells[0]);
        // A product without data for each text puts its id in the catalogue, so that mentions and
        // captions can be checked against it. The words themselves go into the table below.
        source.Add(Product::Form::Piece, id, typeid(engine::TextAsset), {}).origin = row.origin;
    }
    (isRace ? EmitTextTable : EmitRowTable)(source, folder.table, texts);
}

// Walks the tree depth first. A node without a Caption, or whose Caption has no id, requires
// nothing, but its children are still visited.
void CheckCaptionsOf(const engine::Value& node, const Catalog& catalog) {
    const engine::Value* caption = node.Find("Caption");
    if (const engine::Value* id = caption ? caption->Find("id") : nullptr)
        catalog.Require(GarageTextId(TextOf(*id)), id->origin);
    if (const engine::Value* children = node.Find("children"))
        for (const engine::Value& child : ListOf(*children)) CheckCaptionsOf(child, catalog);
}

void CheckCaptions(const Catalog& catalog) {
    for (const auto& [product, destination] : catalog.items)
        if (product.form == Product::Form::Tree) CheckCaptionsOf(product.data, catalog);
}

CONTENT_IMPORTER(".texts.yaml", ImportTexts);
CONTENT_CHECK(CheckCaptions);

}  // namespace
}  // namespace content
