#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Bastrel {

namespace ListExtension {

/// Takes the last element off a list that is not empty.
template <class T>
T RemoveLast(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace ListExtension

namespace NullableUtility {

/// Whether the static type of the value is an optional.
template <class T>
constexpr bool IsNullable(const T&) {
    return false;
}
template <class T>
constexpr bool IsNullable(const std::optional<T>&) {
    return true;
}

}  // namespace NullableUtility
}  // namespace Bastrel
