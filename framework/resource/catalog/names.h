#pragma once

// The names of assets and of bundles. Both are compared ignoring case.

#include <string>

#include "engine/base/text.h"

namespace Bastrel {

template <class Name>
struct CaselessName {
    int CompareTo(const Name& other) const {
        return engine::CompareIgnoreCase(static_cast<const Name&>(*this).ToString(),
                                         other.ToString());
    }
    int GetHashCode() const {
        return static_cast<int>(static_cast<const Name&>(*this).ToString().size());
    }
    friend bool operator==(const Name& a, const Name& b) { return a.CompareTo(b) == 0; }
};

class ResourceName : public CaselessName<ResourceName> {
public:
    ResourceName() = default;

    /// An empty name logs an error.
    explicit ResourceName(std::string name);

    const std::string& ToString() const { return _name; }

private:
    std::string _name;
};

class BundleName : public CaselessName<BundleName> {
public:
    BundleName() = default;

    /// An empty name logs an error.
    BundleName(std::string name, std::string variant);

    const std::string& Name() const { return _name; }
    const std::string& Variant() const { return _variant; }
    bool IsVariant() const { return !_variant.empty(); }

    /// True unless it belongs to another variant.
    bool Matches(std::string_view variant) const {
        return !IsVariant() || engine::EqualsIgnoreCase(_variant, variant);
    }

    /// "ui", or "ui.english".
    const std::string& ToString() const { return _fullName; }

private:
    std::string _fullName;
    std::string _name;
    std::string _variant;
};

/// Compares names for the maps and sets keyed by them.
template <class Name>
class NameComparer {
public:
    static const NameComparer Default;

    bool Equals(const Name& a, const Name& b) const { return Compare(a, b) == 0; }
    int GetHashCode(const Name& name) const { return name.GetHashCode(); }
    int Compare(const Name& a, const Name& b) const { return a.CompareTo(b); }
};

template <class Name>
constinit const NameComparer<Name> NameComparer<Name>::Default{};

/// The order of a map or set keyed by names: by NameComparer::Default.
template <class Name>
struct NameOrder {
    bool operator()(const Name& a, const Name& b) const {
        return NameComparer<Name>::Default.Compare(a, b) < 0;
    }
};

using ResourceNameComparer = NameComparer<ResourceName>;
using BundleNameComparer = NameComparer<BundleName>;

}  // namespace Bastrel
