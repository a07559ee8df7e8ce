/*
 * Hands one piece of work at a time to a second thread and blocks the caller until it is done.
 */
#include "platform/desktop/sdk_thread.h"

#include "engine/base/console.h"

namespace platform {

void SdkThread::Run(const std::function<void()>& work) {
    if (!m_Thread.joinable())
        m_Thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    std::unique_lock lock(m_Lock);
    m_Work = &work;
    m_Changed.notify_all();
    m_Changed.wait(lock, [this] { return !m_Work; });
}

void SdkThread::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_Lock);
    while (m_Changed.wait(lock, stop, [this] { return m_Work != nullptr; })) {
        // The lock stays held while the work runs, so the work must not call Run itself.
        engine::Guarded(*m_Work);
        m_Work = nullptr;
        m_Changed.notify_all();
    }
}

}  // namespace platform
