/*
 * Runs TCP sockets on asio: calls start asynchronous operations under the socket's lock, and the
 * IoThread's own thread runs their completions. A pending completion shares ownership of the
 * socket's state, and through it of the context, so both outlast the TcpSocket that began it.
 * Before it reaches the caller's function, each completion checks under the lock that the socket
 * is still open, which is how Close silences those still under way.
 */
#include "engine/net/tcp_socket.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <mutex>
#include <thread>

namespace engine {

using asio::ip::tcp;

AddressFamily FamilyOf(const std::string& address) {
    std::error_code error;
    const auto parsed = asio::ip::make_address(address, error);
    if (error) return AddressFamily::Unknown;
    return parsed.is_v4() ? AddressFamily::IPv4 : AddressFamily::IPv6;
}

struct IoThread::State {
    asio::io_context context;
    // Without this, run() would return as soon as no operation is pending, and the thread would
    // end before the first socket is used.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last because the thread starts at once and uses the context.
    std::thread thread{[this] { context.run(); }};
};

IoThread::IoThread() : m_State(std::make_shared<State>()) {}

IoThread::~IoThread() {
    // Lets run() return once no work is left. An operation still pending on an open socket would
    // keep the join below waiting.
    m_State->keepRunning.reset();
    m_State->thread.join();
}

struct TcpSocket::State : std::enable_shared_from_this<State> {
    explicit State(std::shared_ptr<IoThread::State> ioThread)
        : thread(std::move(ioThread)), socket(thread->context) {}

    /// Wraps `done` so that it is called without the lock, and only while the socket is open.
    auto Completing(Completion done) {
        return [self = shared_from_this(), done](std::error_code error, size_t byteCount = 0) {
            {
                // The lock ends with this block, so `done` may call Read, Write or Close on the
                // same socket; the mutex is not recursive.
                const std::lock_guard guard(self->lock);
                if (!self->socket.is_open()) return;
                // Any operation updates this, not just Connect: a read that meets the end of the
                // stream leaves the socket open but no longer connected.
                self->connected = !error;
            }
            done(!error || error == asio::error::eof ? "" : error.message(), byteCount);
        };
    }

    // The parameter's type picks the overloads of local_endpoint and remote_endpoint that report
    // an error instead of throwing.
    EndPoint End(tcp::endpoint (tcp::socket::*which)(std::error_code&) const) {
        const std::lock_guard guard(lock);
        std::error_code error;
        const tcp::endpoint end = (socket.*which)(error);
        return error || !connected ? EndPoint{} : EndPoint{end.address().to_string(), end.port()};
    }

    std::shared_ptr<IoThread::State> thread;  ///< The socket may not outlive its context.
    std::mutex lock;
    tcp::socket socket;
    bool connected = false;
};

TcpSocket::TcpSocket(IoThread& thread, AddressFamily family)
    : m_State(std::make_shared<State>(thread.m_State)) {
    // Every family but IPv6, Unknown included, gets an IPv4 socket.
    m_State->socket.open(family == AddressFamily::IPv6 ? tcp::v6() : tcp::v4());
}

void TcpSocket::Connect(const EndPoint& peer, Completion done) {
    const auto completing = m_State->Completing(std::move(done));
    std::error_code error;
    const auto address = asio::ip::make_address(peer.address, error);
    // Checked before the cast below, which would turn port 65536 into 0.
    if (peer.port < 0 || peer.port > UINT16_MAX) error = asio::error::invalid_argument;
    const std::lock_guard guard(m_State->lock);
    // Posted rather than called here: the completion takes the lock that is held now, and callers
    // expect it on the IoThread.
    if (error)
        asio::post(m_State->thread->context, [=] { completing(error); });
    else if (m_State->socket.is_open())
        m_State->socket.async_connect({address, static_cast<uint16_t>(peer.port)}, completing);
}

void TcpSocket::Read(std::span<uint8_t> into, Completion done) {
    const std::lock_guard guard(m_State->lock);
    // On a closed socket `done` is dropped without being called.
    if (!m_State->socket.is_open()) return;
    m_State->socket.async_read_some(asio::buffer(into.data(), into.size()),
                                    m_State->Completing(std::move(done)));
}

void TcpSocket::Write(ByteView bytes, Completion done) {
    const std::lock_guard guard(m_State->lock);
    if (!m_State->socket.is_open()) return;
    m_State->socket.async_write_some(asio::buffer(bytes.data(), bytes.size()),
                                     m_State->Completing(std::move(done)));
}

void TcpSocket::Close() {
    const std::lock_guard guard(m_State->lock);
    std::error_code ignored;
    m_State->socket.shutdown(tcp::socket::shutdown_both, ignored);
    // Closing cancels the pending operations; their completions then find the socket closed and
    // return. Closing twice only produces ignored errors.
    m_State->socket.close(ignored);
    m_State->connected = false;
}

bool TcpSocket::IsConnected() const {
    const std::lock_guard guard(m_State->lock);
    return m_State->connected;
}

EndPoint TcpSocket::Local() const { return m_State->End(&tcp::socket::local_endpoint); }
EndPoint TcpSocket::Remote() const { return m_State->End(&tcp::socket::remote_endpoint); }

int TcpSocket::BufferSize(Buffer buffer) const {
    const std::lock_guard guard(m_State->lock);
    // Takes a default-constructed option and fills it in; if the socket is closed, the value stays
    // 0.
    const auto read = [this](auto option) {
        std::error_code ignored;
        m_State->socket.get_option(option, ignored);
        return option.value();
    };
    return buffer == Buffer::Receive ? read(tcp::socket::receive_buffer_size())
                                     : read(tcp::socket::send_buffer_size());
}

// The system may adjust the size, so BufferSize need not return the same number afterwards.
void TcpSocket::SetBufferSize(Buffer buffer, int size) {
    const std::lock_guard guard(m_State->lock);
    std::error_code ignored;
    if (buffer == Buffer::Receive)
        m_State->socket.set_option(tcp::socket::receive_buffer_size(size), ignored);
    else
        m_State->socket.set_option(tcp::socket::send_buffer_size(size), ignored);
}

}  // namespace engine
