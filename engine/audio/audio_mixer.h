#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// A volume that several sources share. Groups nest as their nodes do.
class MixerGroup final : public Component {
public:
    static void Describe(TypeBuilder<MixerGroup>& type);

    /// Its volume times that of every group above it.
    float Gain() const;

    float volume = 1;
};

/// The node above a tree of mixer groups.
class AudioMixer final : public Component {
public:
    /// By its path below the mixer, such as "Master/Music"; null when there is none.
    MixerGroup* FindGroup(std::string_view path) const;
};

}  // namespace engine
