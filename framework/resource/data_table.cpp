#include "framework/resource/data_table.h"

#include "engine/base/describe.h"
#include "framework/core/log.h"

namespace Bastrel {

ENGINE_TYPE(IRecord, void);

const IRecord* IDataTable<>::Get(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

int IDataTable<>::Add(engine::ByteView bytes, int position) {
    auto record = RecordType.Create<IRecord>();
    int next = position;
    try {
        next = record->Parse(bytes, position);
    } catch (const std::exception& failure) {
        Log::Error("{0}: {1}\n{2}", RecordType.ShortName(), failure.what(), "");
        return position;
    }
    if (record->IsDamaged()) ++_damagedCount;
    // A record that does not move on was not read: it has no bytes of its own.
    if (next <= position) return next;
    const int id = record->TheId();
    if (!_byId.emplace(id, record.get()).second) {
        Log::Warning("Already exist '{0}' in {1}.", id,
                     engine::Format("Bastrel.DataTableMod.Table<{0}>", RecordType.name));
        // A table that repeats its ids is damaged too, once for each record.
        if (!record->IsDamaged()) ++_damagedCount;
        return next;
    }
    if (!_min || id < _min->TheId()) _min = record.get();
    if (!_max || id > _max->TheId()) _max = record.get();
    _records.push_back(std::move(record));
    return next;
}

void IDataTable<>::RemoveAll() {
    _damagedCount = 0;
    _min = _max = nullptr;
    _byId.clear();
    _records.clear();
}

}  // namespace Bastrel
