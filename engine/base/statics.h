#pragma once

// Every mutable static is made here, so that one call puts them all back to their first values:
//
//     static inline bool& IsInLevel = engine::GameStatic<bool>(false);
//     auto& pages = engine::GameStatic<std::map<std::string, Page>>();
//
// The value is never destroyed at exit, and its address never changes.

#include <functional>
#include <memory>

namespace engine {

enum class Lifetime {
    Game,    ///< Reset when the game restarts, and when the host ends.
    Engine,  ///< Reset when the host ends.
};

void OnStaticsReset(Lifetime lifetime, std::function<void()> reset);

/// Resets the statics of that lifetime, the last made first.
void ResetStatics(Lifetime lifetime);

template <class T, class... Args>
T& MakeStatic(Lifetime lifetime, Args... args) {
    T* value = new T(args...);
    OnStaticsReset(lifetime, [value, args...] {
        std::destroy_at(value);
        std::construct_at(value, args...);
    });
    return *value;
}

/// A static of the framework, the platform or the game, constructed from `args`.
template <class T, class... Args>
T& GameStatic(Args... args) {
    return MakeStatic<T>(Lifetime::Game, args...);
}

/// A static of the engine, which stays as it is when the game restarts.
template <class T, class... Args>
T& EngineStatic(Args... args) {
    return MakeStatic<T>(Lifetime::Engine, args...);
}

}  // namespace engine
