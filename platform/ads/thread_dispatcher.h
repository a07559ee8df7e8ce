#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// A delay in real time, which the game's speed does not touch.
struct TimeProcess {
    /// Starts a delay of that many milliseconds now.
    void Set(int64_t milliseconds);
    /// In milliseconds, never below 0.
    int64_t leftTime() const;

    double latestTime = 0;   ///< When it began.
    int64_t serverTime = 0;  ///< Its length in milliseconds.
};

struct ActionInfo {
    std::function<void()> action;
    TimeProcess time;
};

/// Takes actions from any thread and runs them on the main thread, once a frame, oldest first.
/// What an action queues waits for the next frame.
class TLMVandorThreadDispatcher final : public engine::Component {
public:
    /// Creates the dispatcher, unless there is one.
    static void Initialize();

    /// Null when there is none. Main thread only.
    static TLMVandorThreadDispatcher* Instance();
    static void SetInstance(TLMVandorThreadDispatcher* dispatcher);

    /// From any thread; `delayTime` is in real seconds. Dropped when there is no dispatcher.
    static void RunOnMainThread(std::function<void()> a, float delayTime = 0);
    void AddAction(ActionInfo a);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<ActionInfo> actions;  ///< Oldest first.
};
