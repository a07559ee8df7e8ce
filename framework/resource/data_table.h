#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/base/bytes.h"
#include "engine/base/object.h"
#include "engine/base/type.h"

namespace Bastrel {

/// A row of a binary table. A row type is described to the type registry, with this among its
/// bases, and can be made without arguments.
class IRecord {
public:
    virtual ~IRecord() = default;

    int TheId() const { return GetId(); }
    virtual int GetId() const = 0;

    /// Reads the row that begins at `position`, and returns where the next begins.
    virtual int Parse(engine::ByteView bytes, int position) = 0;

    /// What Parse found wrong with its bytes, having read what it could of them, as the rest of a
    /// sentence that begins "The row at byte N"; empty when they were sound.
    virtual std::string Damage() const { return {}; }
};

template <class T = void>
class IDataTable;

/// The records of one type, in the order of their asset.
template <>
class IDataTable<void> final : public engine::Object {
public:
    explicit IDataTable(const engine::Type& recordType) : RecordType(recordType) {}

    int Count() const { return static_cast<int>(_records.size()); }
    /// How many of the records read were damaged, kept or not, or repeated an id; one more when
    /// the bytes as a whole were, and the table holds only the records read before the damage.
    int DamagedCount() const { return _damagedCount; }
    /// False when reading stopped short of the records that the bytes count, at damage that leaves
    /// no place to go on from, or when they hold no count at all: what comes after is lost.
    bool IsWhole() const { return _isWhole; }
    bool Contains(int id) const { return _byId.contains(id); }
    const IRecord* Get(int id) const;
    const std::vector<std::unique_ptr<const IRecord>>& Records() const { return _records; }

    /// The records with the lowest and the highest id; null while there are none.
    const IRecord* Min() const { return _min; }
    const IRecord* Max() const { return _max; }

    /// Reads one record and returns the position after it. One whose id is taken is left out, and
    /// one that is damaged is kept as far as it could be read; WarnOfPassedOver tells of both. One
    /// that cannot be read logs an error and leaves the position as it was. One that does not move
    /// past its own position is left out, with an error when it says why.
    int Add(engine::ByteView bytes, int position);
    void RemoveAll();

    /// One warning for all the records that Add left out or kept damaged since the table was made
    /// or emptied, if there were any.
    void WarnOfPassedOver() const;

    const engine::Type& RecordType;

private:
    friend class DataTableMod;  // Which reads the bytes as a whole.

    std::vector<std::unique_ptr<const IRecord>> _records;
    std::unordered_map<int, const IRecord*> _byId;
    const IRecord* _min = nullptr;
    const IRecord* _max = nullptr;
    /// Records of one kind: how many, and where the first was.
    struct Tally {
        int count = 0;
        int firstAt = 0;    ///< Its byte in the table.
        std::string first;  ///< What it was.
    };
    static void Note(Tally& tally, int position, std::string what);

    Tally _repeats, _damaged;
    int _damagedCount = 0;
    bool _isWhole = true;
};

/// A handle to the table of T. It reads false when there is no such table; using it then throws
/// engine::EmptyRefError. A record that is not found is null.
template <class T>
class IDataTable {
public:
    using Rows = std::vector<const T*>;
    using Predicate = std::function<bool(const T&)>;
    using Comparison = std::function<int(const T&, const T&)>;  ///< Below 0 puts the first first.

    IDataTable() = default;
    explicit IDataTable(IDataTable<>* table) : _table(table) {}
    explicit operator bool() const { return _table != nullptr; }

    int Count() const { return _table->Count(); }
    int DamagedCount() const { return _table->DamagedCount(); }
    bool IsWhole() const { return _table->IsWhole(); }
    const T* Min() const { return static_cast<const T*>(_table->Min()); }
    const T* Max() const { return static_cast<const T*>(_table->Max()); }

    const T* operator[](int id) const { return Get(id); }
    const T* Get(int id) const { return static_cast<const T*>(_table->Get(id)); }
    bool Contains(int id) const { return _table->Contains(id); }

    // An empty predicate or comparison finds nothing.

    const T* Get(const Predicate& predicate) const {
        for (const auto& record : _table->Records())
            if (const auto* row = static_cast<const T*>(record.get()); predicate && predicate(*row))
                return row;
        return nullptr;
    }
    bool Contains(const Predicate& predicate) const { return Get(predicate) != nullptr; }

    Rows Records() const {
        Rows rows;
        for (const auto& record : _table->Records())
            rows.push_back(static_cast<const T*>(record.get()));
        return rows;
    }

    Rows Filter(const Predicate& predicate) const {
        Rows rows = Records();
        std::erase_if(rows, [&](const T* row) { return !predicate || !predicate(*row); });
        return rows;
    }
    Rows Filter(const Predicate& predicate, const Comparison& comparison) const {
        return Sorted(Filter(predicate), comparison);
    }
    Rows Sort(const Comparison& comparison) const { return Sorted(Records(), comparison); }

private:
    static Rows Sorted(Rows rows, const Comparison& comparison) {
        if (!comparison) return {};
        std::ranges::stable_sort(rows,
                                 [&](const T* a, const T* b) { return comparison(*a, *b) < 0; });
        return rows;
    }

    engine::Ref<IDataTable<>> _table;
};

}  // namespace Bastrel
