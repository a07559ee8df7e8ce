#pragma once

#include "engine/assets/request.h"
#include "engine/scene/scene.h"

namespace engine {

/// Loads stored scenes from the open bundles and the built-in resources. A scene is asked for by
/// its path without extension, or by its bare name, which is the last part of that.
class SceneLoader {
public:
    enum class Mode {
        Additive,  ///< Beside the loaded scenes.
        Single,    ///< In place of them; nodes kept across scenes stay.
    };

    static std::shared_ptr<Request<Ref<Scene>>> LoadAsync(std::string pathOrName,
                                                          Mode mode = Mode::Additive);

    /// Null when no such scene is loaded.
    static std::shared_ptr<Request<bool>> UnloadAsync(std::string_view pathOrName);

    /// At once. Never called from inside a callback. Throws DataError, with nothing unloaded.
    static Scene& Load(std::string_view pathOrName, Mode mode = Mode::Additive);
};

}  // namespace engine
