/*
 * Makes, finds and removes the tables of records, and fills them from text assets. Load sends the
 * record type and the caller's data through the resource module in one LoadData, which the
 * callbacks get back and turn into events. When the asset arrives, OnLoadSuccess hands its bytes
 * to Create, which reads the count and adds records until it is met or damage ends the reading.
 * The tables belong to _tables, at most one for a type, and the raw pointers given out last only
 * as long as their table stays there.
 */
#include "framework/resource/data_table_mod.h"

#include "engine/base/describe.h"
#include "framework/resource/resource_mod.h"

namespace Bastrel {

using engine::Format;

ENGINE_TYPE(DataTableMod, ModBase);

// `loadData` must hold a LoadData, or the cast throws std::bad_any_cast. The values fill Fields in
// the order of its members, with the user data last: Fire<LoadUpdate>(load, name, 0.5f) makes
// {name, 0.5f, load.UserData}.
template <class Fields, class... Values>
void DataTableMod::Fire(const std::any& loadData, const Values&... values) {
    const auto& load = std::any_cast<const LoadData&>(loadData);
    Mod::Event->Fire(this, Payload<TableLoad<Fields>>::Make(OfRecordType{load.Type},
                                                            Fields{values..., load.UserData}));
}

void DataTableMod::OnInit() {
    using Text = const std::string&;
    using Data = const std::any&;
    _loadCallbacks = {{this, &DataTableMod::OnLoadSuccess},
                      {this, [this](Text name, Text message,
                                    Data load) { Fire<LoadFailure>(load, name, message); }},
                      {this, [this](Text name, float progress,
                                    Data load) { Fire<LoadUpdate>(load, name, progress); }},
                      {this, [this](Text name, Text dependency, int loaded, int total, Data load) {
                           Fire<LoadDependency>(load, name, dependency, loaded, total);
                       }}};
}

std::vector<IDataTable<>*> DataTableMod::DataTables() const {
    std::vector<IDataTable<>*> tables;
    for (const auto& table : _tables) tables.push_back(table.get());
    return tables;
}

// Types are matched by address, so a null type matches no table.
IDataTable<>* DataTableMod::Find(const engine::Type* type) const {
    for (const auto& table : _tables)
        if (&table->RecordType == type) return table.get();
    return nullptr;
}

bool DataTableMod::Remove(const engine::Type* type) {
    return std::erase_if(_tables,
                         [type](const auto& table) { return &table->RecordType == type; }) > 0;
}

void DataTableMod::Load(const engine::Type* type, const std::string& assetName,
                        const std::any& userData) {
    const LoadData load{type, userData};
    // Nothing is read here, so the duration is 0. A null type finds no table and goes on to load
    // the asset; its failure event comes from OnLoadSuccess.
    if (Find(type)) return Fire<LoadSuccess>(load, assetName, 0.0f);
    Mod::Resource->LoadAsset(assetName, _loadCallbacks, load);
}

void DataTableMod::OnLoadSuccess(const std::string& assetName, const AssetPtr& asset,
                                 float duration, const std::any& loadData) {
    const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    // The asset is given back whatever the outcome; `text` shares ownership of it, which keeps its
    // bytes alive for Create below.
    Mod::Resource->UnloadAsset(asset);
    const engine::Type* type = std::any_cast<const LoadData&>(loadData).Type;
    // The type is checked first because the last branch reads its name. Two loads of one type
    // begun together both pass the check in Load: the first to arrive makes the table, and the
    // second ends here in a failure, as Create refuses it.
    if (!type)
        Fire<LoadFailure>(loadData, assetName,
                          Format("{0} data record type is invalid.", assetName));
    else if (text && Create(type, text->bytes))
        Fire<LoadSuccess>(loadData, assetName, duration);
    else
        Fire<LoadFailure>(loadData, assetName, Format("{0} create failure.", type->name));
}

IDataTable<>* DataTableMod::Create(const engine::Type* type, engine::ByteView bytes) {
    if (!type) {
        Log::Warning("Data record type is invalid.");
    } else if (!type->Create<IRecord>()) {
        Log::Warning("Data row type '{0}' is invalid.", type->name);
    } else if (Find(type)) {
        Log::Warning("Already exist data table '{0}'.", type->name);
    } else {
        auto table = std::make_unique<IDataTable<>>(*type);
        int position = 0;
        const int count = GetRecordCount(bytes, position, type->name);
        // Marks the table as cut short but does not leave the loop, so a break follows each call
        // in it.
        const auto stop = [&table]<class... Args>(std::string_view message, const Args&... args) {
            Log::Error(message, args...);
            ++table->_damagedCount;
            table->_isWhole = false;
        };
        // GetRecordCount has logged the error and given 0, so the loop is skipped and an empty
        // table is still kept.
        if (position == 0) {  // Not even a count could be read.
            ++table->_damagedCount;
            table->_isWhole = false;
        }
        for (int read = 0; read < count; ++read) {
            // The records that the bytes hold are kept. Those past their end are not each tried in
            // turn, which for a damaged count would mean billions of failures.
            if (position >= std::ssize(bytes)) {
                // With a count of 5 and bytes that end after two records, this is reached at
                // `read` 2, and both records stay.
                stop("Bytes is too small for {0} records of '{1}': they end after {2}.", count,
                     type->name, read);
                break;
            }
            const int next = table->Add(bytes, position);
            // A record that goes back would be read again and again, for every one that is left.
            if (next < position) {
                stop(
                    "The data table '{0}' stops at byte {1}, where record {2} says that the next "
                    "begins at byte {3}.",
                    type->name, position, read + 1, next);
                break;
            }
            // A record that cannot be read has said so, and would only be met again.
            if (std::exchange(position, next) == next) {
                // The exchange has stored `next` and compared it with the old position: from byte
                // 40, a `next` of 52 goes on, and a `next` of 40 ends up here.
                ++table->_damagedCount;
                table->_isWhole = false;
                break;
            }
            // Each damaged record says so, and the damaged records of a large table would hold
            // the start for minutes. One damaged this often is read no further.
            if (table->DamagedCount() >= kMostDamagedRecords) {
                // `position` has already moved on, so the message gives the byte where the first
                // unread record would begin.
                stop("The data table '{0}' stops at byte {1}, after {2} damaged records.",
                     type->name, position, kMostDamagedRecords);
                break;
            }
        }
        table->WarnOfPassedOver();
        // Growing the vector moves the owning pointers and not the tables, so pointers returned
        // earlier stay good.
        return _tables.emplace_back(std::move(table)).get();
    }
    return nullptr;
}

// `position` doubles as the sign of success for Create: 4 after a count was read, 0 when there was
// none.
int DataTableMod::GetRecordCount(engine::ByteView bytes, int& position,
                                 std::string_view tableName) {
    constexpr int kCountSize = 4;
    position = 0;
    if (!bytes.data()) {
        Log::Error("Bytes is invalid: the data table '{0}' has none.", tableName);
        return 0;
    }
    if (bytes.size() < kCountSize) {
        Log::Error("Bytes is too small: the data table '{0}' has {1}, and its count takes {2}.",
                   tableName, bytes.size(), kCountSize);
        return 0;
    }
    position = kCountSize;
    // The first byte is widened to unsigned before the shift, so that its top bit does not land in
    // the sign of an int. Bytes 0, 0, 1, 2 give 258.
    return static_cast<int32_t>(uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 |
                                bytes[3]);
}

}  // namespace Bastrel
