/*
 * Turns a sheet of text cells into the binary table for one type of row. The type's reflected
 * fields decide the order of the columns and how each cell is written, and a list of special
 * columns adds checks on top. References to texts and sounds found on the way are attached to the
 * product as mentions. EmitRowTable does the work for the importer here and for other builders of
 * sheets.
 */
#include <bit>

#include "engine/assets/asset.h"
#include "game/data/assets/asset_utility.h"
#include "game/data/tables/data_row_base.h"
#include "game/data/text_tables/row_reader.h"
#include "tools/content/tables/tables.h"

namespace content {
namespace {

using engine::Bytes;
using engine::Format;
using Kind = engine::Type::Kind;

/// What a cell holds, where its field's type does not say it all.
enum class Meaning { BigNumber, Numbers, TextId, Sound };

// These rules only add checks and mentions; they don't change the bytes of a cell. Both names must
// match exactly, spelling included, or the rule has no effect.
constexpr struct {
    std::string_view rowType;
    std::string_view column;
    Meaning meaning;
} kMeanings[] = {
    {"Car_car", "Name", Meaning::TextId},
    {"Car_car", "Gold", Meaning::BigNumber},
    {"Car_car", "Coin_supply", Meaning::BigNumber},
    {"Level_level", "Exp", Meaning::BigNumber},
    {"Level_level", "Gold_bonus", Meaning::BigNumber},
    {"Addtion_addtion", "Addtion_name", Meaning::TextId},
    {"Addtion_addtion", "Addtion_description", Meaning::TextId},
    {"Addtion_addtion", "Addtion_gold", Meaning::BigNumber},
    {"Airdrop_airdrop", "Airdrop_name", Meaning::TextId},
    {"Airdrop_airdrop", "Description", Meaning::TextId},
    {"Exchange_exchange", "Item_name", Meaning::TextId},
    {"Exchange_exchange", "Item_desc", Meaning::TextId},
    {"Commondata_CommonData", "Num", Meaning::Numbers},
    {"UISound_uiSoundTable", "ResourceName", Meaning::Sound},
};

// Borrows its text from the row, so it must not outlive the sheet.
struct Cell {
    std::string_view text;
    std::string_view column;
    int origin;

    void Expect(bool fits, std::string_view wanted) const {
        if (!fits)
            FailAt(origin, Format("'{0}' in the column '{1}' is not {2}.", text, column, wanted));
    }

    template <class T>
    T As(std::string_view wanted) const {
        const auto value = ParseCell<T>(text);
        Expect(value.has_value(), wanted);
        // Reached with a value only because Expect does not come back from a misfit.
        return *value;
    }
};

// Highest byte first: 258 in four bytes is 0, 0, 1, 2. A negative int arrives sign-extended, so
// its low four bytes are its two's complement, and -1 becomes four bytes of 255.
void AppendBigEndian(Bytes& bytes, size_t number, int byteCount) {
    while (byteCount-- > 0) bytes.push_back(static_cast<uint8_t>(number >> 8 * byteCount));
}

/// After a 16-bit length that counts itself.
void AppendWithLength(Bytes& bytes, engine::ByteView body, int origin) {
    // The length has to fit a signed 16-bit number, which leaves 32765 bytes for the body.
    if (body.size() + 2 > INT16_MAX) FailAt(origin, "The row is too long.");
    AppendBigEndian(bytes, body.size() + 2, 2);
    bytes.insert(bytes.end(), body.begin(), body.end());
}

// Numbers take four bytes without a length, and any other kind is written as text with one. A
// backslash and an n typed in a cell become a real line break.
void AppendField(Bytes& bytes, Kind kind, const Cell& cell) {
    if (kind == Kind::Integer)
        AppendBigEndian(bytes, cell.As<int>("a whole number"), 4);
    else if (kind == Kind::Real)
        AppendBigEndian(bytes, std::bit_cast<uint32_t>(cell.As<float>("a number")), 4);
    else
        AppendWithLength(bytes, engine::AsBytes(engine::ReplaceAll(cell.text, "\\n", "\n")),
                         cell.origin);
}

// Called for its failures and mentions: the parsed numbers are dropped, as AppendField has already
// written the cell.
void CheckMeaning(Meaning meaning, const Cell& cell, std::vector<Mention>& mentions) {
    switch (meaning) {
        case Meaning::BigNumber: cell.As<engine::BigInteger>("a whole number"); break;
        case Meaning::Numbers:
            for (const auto part : engine::Split(cell.text, '|'))
                cell.Expect(ParseCell<double>(part).has_value(), "a number or a list such as 1|2");
            break;
        case Meaning::TextId: mentions.push_back({GarageTextId(cell.text), cell.origin}); break;
        case Meaning::Sound:
            mentions.push_back({AssetUtility::GetUISoundAsset(cell.text), cell.origin});
            break;
    }
}

void ImportRowTable(Source& source) {
    EmitRowTable(source, source.Id().substr(source.Folder().size()),
                 Sheet::Read(source, source.Path()));
}

CONTENT_IMPORTER(".rows.tsv", ImportRowTable);

}  // namespace

Product& EmitRowTable(Source& source, std::string_view rowType, const Sheet& sheet) {
    const engine::Type* type = engine::Type::Find(rowType);
    // A type that is known but cannot be created as a DataRowBase is refused as well.
    if (!type || !type->Create<DataRowBase>())
        FailAt(sheet.origin, Format("'{0}' is no type of row.", rowType));

    const auto fields = type->AllFields();
    // Puts the columns in the order of the fields, so that cell i of a row belongs to field i
    // below.
    Sheet ordered({}, sheet.origin);
    for (const engine::Field* field : fields) {
        ordered.columns.push_back(field->name);
        // A missing text column is let through, while a missing column of another kind stops the
        // import.
        if (field->type->kind != Kind::Text && !sheet.Has(field->name))
            FailAt(sheet.origin, Format("The column '{0}' is missing.", field->name));
    }
    ordered.Append(sheet);
    ordered.CheckShape();

    Bytes table;
    std::vector<Mention> mentions;
    // The table starts with its number of rows in four bytes; the records follow.
    AppendBigEndian(table, ordered.rows.size(), 4);
    for (const Sheet::Row& row : ordered.rows) {
        Bytes record;
        for (size_t i = 0; i < fields.size(); ++i) {
            const Cell cell{row.cells[i], fields[i]->name, row.origin};
            AppendField(record, fields[i]->type->kind, cell);
            for (const auto& rule : kMeanings)
                if (rule.rowType == rowType && rule.column == cell.column)
                    CheckMeaning(rule.meaning, cell, mentions);
        }
        // A record of one integer and the text `abc` has 4 + 5 bytes, so its own length reads 11.
        AppendWithLength(table, record, row.origin);
    }
    Product& product = source.Emit<engine::TextAsset>(Format("tables/{0}", rowType), table);
    product.mentions = std::move(mentions);
    return product;
}

}  // namespace content
