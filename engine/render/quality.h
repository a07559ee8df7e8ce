#pragma once

#include <array>
#include <string_view>

#include "engine/base/statics.h"

namespace engine {

struct QualityLevel {
    std::string_view name;
    bool smoothsEdges;  ///< See edge_smoothing.h. Not needed in a multisampled frame.
    int samples;        ///< Per pixel, while a camera that allows multisampling runs.
};

struct Quality {
    static constexpr std::array kLevels = {QualityLevel{"Fast", false, 1},
                                           QualityLevel{"Smooth", true, 1},
                                           QualityLevel{"Multisampled", true, 4}};

    /// An index into kLevels. A change shows in the next frame.
    static inline int& level = EngineStatic<int>(1);

    static const QualityLevel& Current() { return kLevels.at(level); }
};

}  // namespace engine
