#pragma once

#include "framework/core/mod.h"
#include "framework/resource/data_table.h"
#include "framework/resource/load_events.h"

namespace Bastrel {

/// Keeps one table for each record type. A table's asset is a big-endian 32-bit count followed by
/// the records.
class DataTableMod final : public ModBase {
public:
    struct OfRecordType {
        const engine::Type* RecordType = nullptr;
    };
    template <class Fields>
    struct TableLoad : OfRecordType, Fields {};

    using LoadSuccessEventArgs = Payload<TableLoad<LoadSuccess>>;
    using LoadFailureEventArgs = Payload<TableLoad<LoadFailure>>;
    using LoadUpdateEventArgs = Payload<TableLoad<LoadUpdate>>;
    using LoadDependencyEventArgs = Payload<TableLoad<LoadDependency>>;

    template <class T>
    using Table = IDataTable<T>;

    /// The record count, with `position` at the first record. Logs an error that names the table
    /// and gives 0 when the bytes are too few for a count.
    static int GetRecordCount(engine::ByteView bytes, int& position, std::string_view tableName);

    int Count() const { return static_cast<int>(_tables.size()); }

    /// In the order they were made.
    std::vector<IDataTable<>*> DataTables() const;

    /// Ends in an event; in success at once when the table exists.
    template <std::derived_from<IRecord> T>
    void Load(const std::string& assetName, const std::any& userData = {}) {
        Load(TypeOf<T>(), assetName, userData);
    }
    void Load(const engine::Type* type, const std::string& assetName,
              const std::any& userData = {});

    template <std::derived_from<IRecord> T>
    bool Contains() const {
        return Find(TypeOf<T>()) != nullptr;
    }

    template <std::derived_from<IRecord> T>
    IDataTable<T> Get() const {
        return IDataTable<T>(Find(TypeOf<T>()));
    }

    /// Reading a table stops after this many damaged records, or records that repeat an id.
    static constexpr int kMostDamagedRecords = 100;

    /// Warns and gives nothing when the type is no record or has a table already. Damaged bytes
    /// give a table of the records read before the damage, and an error.
    template <std::derived_from<IRecord> T>
    IDataTable<T> Create(engine::ByteView bytes) {
        return IDataTable<T>(Create(TypeOf<T>(), bytes));
    }
    IDataTable<>* Create(const engine::Type* type, engine::ByteView bytes);

    template <std::derived_from<IRecord> T>
    bool Remove() {
        return Remove(TypeOf<T>());
    }

private:
    struct LoadData {
        const engine::Type* Type;
        std::any UserData;
    };

    template <class T>
    static const engine::Type* TypeOf() {
        static const engine::Type* const type = engine::Type::Find(typeid(T));
        return type;
    }

    void OnCreate() override { Mod::DataTable.Claim(*this); }
    void OnInit() override;
    void OnTick(float, float) override {}
    void OnExit() override { _tables.clear(); }

    IDataTable<>* Find(const engine::Type* type) const;
    bool Remove(const engine::Type* type);

    template <class Fields, class... Values>
    void Fire(const std::any& loadData, const Values&... values);
    void OnLoadSuccess(const std::string& assetName, const AssetPtr& asset, float duration,
                       const std::any& loadData);

    std::vector<std::unique_ptr<IDataTable<>>> _tables;
    AssetLoadCallbacks _loadCallbacks;
};

}  // namespace Bastrel
