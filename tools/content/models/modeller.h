#pragma once

#include <map>
#include <string>

#include "tools/content/models/entry.h"
#include "tools/content/models/solid.h"

namespace content {

/// How much of a description a model keeps: all of it close up, less the smaller it is seen.
enum class Detail { Full, Low, Least };

/// Turns the parts of a description into shapes. docs/content.md describes the language.
class Modeller {
public:
    /// Takes in a description's `colors` and `pieces`. A later name replaces an earlier one.
    void Learn(const Entry& description);

    /// Reads "#rrggbb" or a name, either followed by any of "glow", "+20" (lighter) and "-20".
    Coat ReadCoat(const Entry& color) const;

    /// The colour under a key, or else the named one.
    Coat ReadCoat(const Entry& owner, const std::string& key, const std::string& otherwise) const;

    /// Adds a part to the shape, or paints or cuts the shape with it.
    void Apply(const Entry& part, Shape& shape) const;

    /// A list of parts, applied in order.
    Shape Build(const Entry& parts) const;

    /// The piece of that name.
    Shape BuildPiece(const Entry& name) const;

    /// From now on builds for a model that is seen that small: round forms get fewer sides and
    /// plainer profiles, fine bevels go, and parts too thin to make out there are left out. Their
    /// fields are checked all the same.
    void SetDetail(Detail detail) { m_Detail = detail; }

    /// How many sides to give a round form that is described with `sides`.
    int SidesToBuild(int sides) const;

    /// How wide to make a bevel that is described as `bevel` wide.
    float BevelToBuild(float bevel) const;

private:
    Coat ParseCoat(const std::string& text, const Entry& place) const;
    Shape BuildForm(const Entry& part, const std::string& form) const;
    Solid BuildLathe(const Entry& part, const std::string& form, Coat coat) const;
    int ReadSides(const Entry& part, float usual) const;
    float ReadBevel(const Entry& part) const;

    std::map<std::string, Coat> m_Colors{{"paint", {}}};
    std::map<std::string, Entry> m_Pieces;
    int m_Depth = 0;  ///< How many pieces deep this modeller works.
    Detail m_Detail = Detail::Full;
};

}  // namespace content
