#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/render/frame.h"

namespace engine::gl {

/// Where the members of a FrameVertex go.
enum Attribute : unsigned { kClip, kUv, kColor, kExtra };

/// The shader programs, each compiled when it is first used.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    ~Programs();

    /// `bottom` is the row of the framebuffer where the pass begins.
    void Use(const Paint& paint, const FramePass& pass, int bottom);

    /// Uses the pass's screen material, which finds the picture in texture unit 0 and its depth in
    /// unit 1, and is drawn as a strip of four vertices without attributes.
    void UseScreenMaterial(const FramePass& pass);

private:
    struct Program {
        unsigned name = 0;
        int fogBase = -1;
        int fogSlope = -1;
    };

    std::array<Program, 12> m_Programs;
    std::map<std::string, unsigned> m_ScreenPrograms;  ///< By source.
};

}  // namespace engine::gl
