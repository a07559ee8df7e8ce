// Checks a .clip.yaml and ships its description; see engine/animation/animation_clip.h.

#include "engine/animation/animation_clip.h"
#include "tools/content/importer.h"

namespace content {
namespace {

void ImportClip(Source& source) {
    const engine::Value description = source.ReadYaml();
    Checker checker(source.Origin());
    engine::AnimationClip().Read(description, checker);

    engine::ByteWriter writer;
    description.Encode(writer);
    source.Emit<engine::AnimationClip>(source.Id(), writer.bytes);
}

CONTENT_IMPORTER(".clip.yaml", ImportClip);

}  // namespace
}  // namespace content
