#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace engine {

enum class AddressFamily { Unknown, IPv4, IPv6 };

/// Unknown for anything but a numeric address.
AddressFamily FamilyOf(const std::string& address);

struct EndPoint {
    std::string address;
    int port = 0;
};

/// A thread on which the operations of sockets complete, one at a time.
class IoThread {
public:
    IoThread();

    /// Returns when the thread has ended, so never on the thread itself. Close its sockets first.
    ~IoThread();

private:
    friend class TcpSocket;
    struct State;
    std::shared_ptr<State> m_State;
};

/// A TCP connection. Any thread may call; completions come on the IoThread, and not at all once
/// the socket is closed. Buffers must live until then: let the completion hold them.
class TcpSocket {
public:
    /// `error` is empty on success.
    using Completion = std::function<void(const std::string& error, size_t byteCount)>;

    enum class Buffer { Receive, Send };

    /// Throws std::system_error when no socket of that family can be made.
    TcpSocket(IoThread& thread, AddressFamily family);
    ~TcpSocket() { Close(); }

    void Connect(const EndPoint& peer, Completion done);

    /// Reads at least one byte; a count of 0 without an error means that the peer has closed.
    void Read(std::span<uint8_t> into, Completion done);

    /// Writes at least one of the bytes.
    void Write(ByteView bytes, Completion done);
    void Close();

    bool IsConnected() const;

    /// Empty while it is not connected.
    EndPoint Local() const;
    EndPoint Remote() const;

    int BufferSize(Buffer buffer) const;
    void SetBufferSize(Buffer buffer, int size);

private:
    struct State;
    std::shared_ptr<State> m_State;
};

}  // namespace engine
