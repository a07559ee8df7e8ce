#pragma once

#include <span>
#include <vector>

#include "engine/base/statics.h"

namespace engine {

/// The running components of one kind, in the order they were enabled. Each adds and removes
/// itself.
template <class T>
class Running {
public:
    static std::span<T* const> All() { return m_All; }
    static void Add(T* component) { m_All.push_back(component); }
    static void Remove(T* component) { std::erase(m_All, component); }

private:
    static inline std::vector<T*>& m_All = EngineStatic<std::vector<T*>>();
};

}  // namespace engine
