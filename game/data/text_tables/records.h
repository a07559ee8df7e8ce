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

/// The records that were built from one table so far.
template <class Desc>
struct Records {
    const std::vector<Desc>& List() {
        if (!list.empty()) return list;
        const int count = Tools::TableReader::GetTableTotleRowNum(Desc::kTable);
        for (int i = 0; i < count; ++i) list.push_back(ByRowIndex<Desc>()(i));
        if constexpr (requires { &Desc::ID; })
            if (indexesList)
                for (const Desc& desc : list) byId[desc.ID] = desc;
        return list;
    }

    const Desc& ById(int id) {
        if (const auto known = byId.find(id); known != byId.end()) return known->second;
        const auto listed = std::ranges::find(list, id, &Desc::ID);
        return byId[id] = listed != list.end() && id > 0 ? *listed : ByKey<Desc>()(id);
    }

    const Desc& ByText(std::string_view key) {
        if (const auto known = byText.find(key); known != byText.end()) return known->second;
        return byText[std::string(key)] = ByKey<Desc>()(key);
    }

    bool indexesList = false;  ///< Listing fills `byId` too, where the last row of an id wins.
    std::vector<Desc> list;
    std::map<int, Desc> byId;
    std::map<std::string, Desc, std::less<>> byText;
};

}  // namespace Game
