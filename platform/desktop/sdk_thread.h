#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that works only while its caller waits. Events reach the game from another thread, as
/// they do from a real SDK, and yet at the same moment of every run.
class SdkThread {
public:
    /// Returns when `work` has run.
    void Run(const std::function<void()>& work);

private:
    void Serve(const std::stop_token& stop);

    std::mutex m_Lock;
    std::condition_variable_any m_Changed;
    const std::function<void()>* m_Work = nullptr;
    std::jthread m_Thread;  ///< Started by the first Run.
};

}  // namespace platform
