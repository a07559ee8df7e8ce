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
    std::string damage = record->Damage();
    if (!damage.empty()) ++_damagedCount;
    // A record that does not move on was not read: it has no bytes of its own, and the table stops
    // there.
    if (next <= position) {
        if (!damage.empty() && next == position)
            Log::Error("Parse datarow failed. The row of '{0}' at byte {1} {2}.", RecordType.name,
                       position, damage);
        return next;
    }
    const int id = record->TheId();
    if (!_byId.emplace(id, record.get()).second) {
        // A table that repeats its ids is damaged too, once for each record.
        if (damage.empty()) ++_damagedCount;
        // Told with the rest by WarnOfPassedOver, rather than in a warning of its own.
        Note(_repeats, position, std::to_string(id));
        return next;
    }
    if (!damage.empty()) Note(_damaged, position, std::move(damage));
    if (!_min || id < _min->TheId()) _min = record.get();
    if (!_max || id > _max->TheId()) _max = record.get();
    _records.push_back(std::move(record));
    return next;
}

void IDataTable<>::Note(Tally& tally, int position, std::string what) {
    if (tally.count++ > 0) return;
    tally.firstAt = position;
    tally.first = std::move(what);
}

// A damaged download would otherwise say so at each of its rows, at every start: one line for
// each repeat, and two for each short row, in place of one warning for the table.
void IDataTable<>::WarnOfPassedOver() const {
    std::string said;
    if (_repeats.count > 0)
        said += engine::Format(
            " passes over rows that repeat the id of an earlier row: {0}, the first at byte {1} "
            "with id {2}.",
            _repeats.count, _repeats.firstAt, _repeats.first);
    if (_damaged.count > 0)
        said += engine::Format(
            "{0} keeps damaged rows with what can be read of them: {1}, the first at byte {2}, "
            "which {3}.",
            said.empty() ? "" : " It", _damaged.count, _damaged.firstAt, _damaged.first);
    if (!said.empty()) Log::Warning("The data table '{0}'{1}", RecordType.name, said);
}

void IDataTable<>::RemoveAll() {
    _damagedCount = 0;
    _repeats = _damaged = {};
    _min = _max = nullptr;
    _byId.clear();
    _records.clear();
}

}  // namespace Bastrel
