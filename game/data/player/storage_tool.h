#pragma once

#include "engine/base/codecs.h"

enum class LocalAreaType { unknown, China, Other };

/// Whole records in files of their own, and the player's region.
namespace Tools::StorageTool {

/// The folder of those files.
std::string cfg_BasePath();

void Save(const engine::Type& type, const void* model);
void Load(const engine::Type& type, void* model);

/// Replaces "<its class>.data". T is a described record.
template <class T>
void SaveClassToLocal(const T& model) {
    Save(engine::TypeOf<T>(), &model);
}

/// Leaves `model` alone when there is no file, and throws engine::DataError when that holds no T.
template <class T>
void LoadClassFromLocal(T& model) {
    T loaded = model;
    Load(engine::TypeOf<T>(), &loaded);
    model = std::move(loaded);
}

/// While it is empty, the race's language decides the region.
extern std::string& g_Country;

inline std::string CountryCode() { return {}; }
LocalAreaType GetLocalAreaType();

}  // namespace Tools::StorageTool
