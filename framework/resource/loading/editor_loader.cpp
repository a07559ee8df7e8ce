/*
 * Declares the two editor loader types, each with its base, to the engine.
 */
#include "framework/resource/loading/editor_loader.h"

#include "engine/base/describe.h"

namespace Bastrel {

ENGINE_TYPE(EditorLoaderBase, engine::Component);
ENGINE_TYPE(EditorResLoader, EditorLoaderBase);

}  // namespace Bastrel
