/*
 * Finds mixer groups by node path and multiplies their volumes up the tree.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/base/describe.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_TYPE(MixerGroup, Component, volume);
ENGINE_TYPE(AudioMixer, Component);

float MixerGroup::Gain() const {
    // The search starts at the parent, so that a group does not find itself. A volume of 0.5 below
    // one of 0.4 gives 0.2.
    const Node* parent = GetNode().Parent();
    const MixerGroup* above = parent ? parent->GetInParents<MixerGroup>() : nullptr;
    return above ? volume * above->Gain() : volume;
}

MixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    const Node* node = GetNode().Find(path);
    return node ? node->Get<MixerGroup>() : nullptr;
}

}  // namespace engine
