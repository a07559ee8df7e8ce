#pragma once

#include <algorithm>
#include <map>

#include "game/data/text_tables/descs.h"

namespace Game {

/// Reads the record at a position of its loaded table.
template <class Desc>
struct ByRowIndex {
    Desc operator()(int Index) const {
        Desc desc;
        desc.Read(RowReader(Tools::TableReader::Find(Desc::kTable), Index));
        return desc;
    }
};

/// Reads the record of the row whose first cell is `key`, or else of the first row.
template <class Desc>
struct ByKey {
    Desc operator()(std::string_view key) const {
        return ByRowIndex<Desc>()(Tools::TableReader::GetRowIndexByFirstCell(Desc::kTable, key));
    }
    Desc operator()(int id) const { return (*this)(std::to_string(id)); }
};

// The records that were built from a table so far are kept in a list, in a map, or in both.

template <class Desc>
using DescsById = std::map<int, Desc>;
template <class Desc>
using DescsByText = std::map<std::string, Desc, std::less<>>;

/// Fills an empty list with every row of its table.
template <class Desc>
const std::vector<Desc>& Listed(std::vector<Desc>& list) {
    if (!list.empty()) return list;
    const int count = Tools::TableReader::GetTableTotleRowNum(Desc::kTable);
    for (int i = 0; i < count; ++i) list.push_back(ByRowIndex<Desc>()(i));
    return list;
}

/// Fills the map along with the list. The last row of an id wins there.
template <class Desc>
const std::vector<Desc>& Listed(std::vector<Desc>& list, DescsById<Desc>& dict) {
    if (list.empty())
        for (const Desc& desc : Listed(list)) dict[desc.ID] = desc;
    return list;
}

/// From the map, which gets it from the list or else from the table.
template <class Desc>
const Desc& LookUp(DescsById<Desc>& dict, const std::vector<Desc>& list, int id) {
    if (const auto known = dict.find(id); known != dict.end()) return known->second;
    const auto listed = std::ranges::find(list, id, &Desc::ID);
    return dict[id] = listed != list.end() && id > 0 ? *listed : ByKey<Desc>()(id);
}

template <class Desc>
const Desc& LookUp(DescsByText<Desc>& dict, std::string_view key) {
    if (const auto known = dict.find(key); known != dict.end()) return known->second;
    return dict[std::string(key)] = ByKey<Desc>()(key);
}

}  // namespace Game
