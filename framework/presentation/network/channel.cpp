/*
 * Runs one TCP connection at a time between the main thread and the channel's own thread. Connect
 * publishes a fresh Connection, whose completion starts a read loop that alternates between header
 * and body and queues finished packets. Tick starts at most one write, dispatches the queued
 * packets and keeps the heartbeat. Completions start the next read or write themselves until their
 * bytes are through. Outcomes reach the module through Raise, and _lock settles whether a
 * completion or a Close still speaks for the current connection.
 */
#include "framework/presentation/network/channel.h"

#include <deque>

namespace Bastrel {
namespace {

using Code = NetworkErrorCode;

std::string FullText(const std::exception& failure) {
    return engine::FullTypeName(typeid(failure)) + ": " + failure.what();
}

/// First in, first out, between threads.
template <class T>
class LockedQueue {
public:
    int Count() const {
        const std::lock_guard guard(_lock);
        return static_cast<int>(_items.size());
    }
    void Push(T item) {
        const std::lock_guard guard(_lock);
        _items.push_back(std::move(item));
    }

    /// Null when it is empty.
    T Pop() {
        const std::lock_guard guard(_lock);
        if (_items.empty()) return nullptr;
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

private:
    mutable std::mutex _lock;
    std::deque<T> _items;
};

/// The packet being written. Its bytes belong to the writes for as long as it is not free.
struct SendState {
    // Hands Bytes and Offset between threads: the main thread clears it before writing starts, and
    // the channel's thread sets it after the last byte has gone.
    std::atomic<bool> IsFree = true;
    engine::Bytes Bytes;
    size_t Offset = 0;
};

/// The header or body being read.
class ReceiveState {
public:
    static constexpr size_t DefaultBufferLength = 8192;

    void PreparePacketHeader(int length) { Reset(length, nullptr); }
    void PreparePacket(std::unique_ptr<IPacketHeader> header) {
        // Taken before the move, because arguments are evaluated in no fixed order and header
        // could already be empty.
        const int length = header->PacketLength();
        Reset(length, std::move(header));
    }

    /// Grows with what has arrived, not with what the peer has announced.
    std::span<uint8_t> Room() {
        // With a body of 20000 bytes the buffer starts at 8192, doubles to 16384 once full, and
        // ends at 20000. It never shrinks, so later messages reuse it.
        if (_position == _stream.size()) _stream.resize(std::min(_length, 2 * _position));
        return std::span(_stream).first(std::min(_length, _stream.size())).subspan(_position);
    }

    /// True when all has arrived.
    bool Advance(size_t count) { return (_position += count) == _length; }
    engine::ByteReader Stream() const {
        return engine::ByteReader(std::span(_stream).first(_length));
    }

    /// Null while a header is expected.
    IPacketHeader* Header() const { return _header.get(); }

private:
    void Reset(int length, std::unique_ptr<IPacketHeader> header) {
        _length = static_cast<size_t>(length);
        _position = 0;
        _header = std::move(header);
    }

    std::unique_ptr<IPacketHeader> _header;
    engine::Bytes _stream = engine::Bytes(DefaultBufferLength);
    size_t _length = 0;
    size_t _position = 0;
};

/// The main thread's own, but for the flag by which a packet's arrival reaches it.
struct HeartBeatState {
    std::atomic<bool> Answered = false;
    float HeartBeatElapseSeconds = 0;
    int MissHeartBeatCount = 0;
};

}  // namespace

struct NetworkMod::Channel::Connection {
    Connection(engine::IoThread& thread, Bastrel::IPFamily family) : _socket(thread, family) {}

    engine::TcpSocket _socket;
    // True from the completed connect until Fail or Close. After Fail the connection stays
    // current, so the queries still reach its socket and queues until Close.
    std::atomic<bool> _active = false;
    bool _announced = false;  ///< No packet is dispatched ahead of the news of the connection.
    LockedQueue<std::shared_ptr<Packet>> _sendPackets;
    LockedQueue<std::unique_ptr<Packet>> _receivedPackets;
    SendState _sendState;
    ReceiveState _receiveState;
    HeartBeatState _heartBeatState;
};

NetworkMod::Channel::Channel(NetworkMod& module, std::string name,
                             std::shared_ptr<INetworkChannelProxy> proxy)
    : _module(&module),
      _name(std::move(name)),
      _channelProxy(std::move(proxy)),
      _headerLength(_channelProxy->PacketHeaderLength()) {}

template <class Report, class... Values>
void NetworkMod::Channel::Raise(Report report, Values... values) {
    // Loaded once, so that the check and the call see the same pointer. The captured self keeps
    // the channel alive until the report has run, which requires that a shared_ptr owns the
    // channel.
    NetworkMod* module = _module;
    if (!module) return;
    module->HandOver([module, report, self = ChannelPtr(shared_from_this()), values...] {
        (module->*report)(self, values...);
    });
}

void NetworkMod::Channel::Fail(Connection& connection, Code errorCode, std::string message) {
    connection._active = false;
    Raise(&NetworkMod::OnChannelError, errorCode, std::move(message));
}

NetworkMod::Channel::ConnectionPtr NetworkMod::Channel::Current() const {
    // The returned copy keeps the connection alive for the caller even when another thread closes
    // it right afterwards.
    const std::lock_guard guard(_lock);
    return _connection;
}

bool NetworkMod::Channel::Connected() const {
    const ConnectionPtr connection = Current();
    return connection && connection->_socket.IsConnected();
}

engine::EndPoint NetworkMod::Channel::Local() const {
    const ConnectionPtr connection = Current();
    return connection ? connection->_socket.Local() : engine::EndPoint{};
}

engine::EndPoint NetworkMod::Channel::Remote() const {
    const ConnectionPtr connection = Current();
    return connection ? connection->_socket.Remote() : engine::EndPoint{};
}

int NetworkMod::Channel::SendPacketCount() const {
    const ConnectionPtr connection = Current();
    return connection ? connection->_sendPackets.Count() : 0;
}

int NetworkMod::Channel::ReceivePacketCount() const {
    const ConnectionPtr connection = Current();
    return connection ? connection->_receivedPackets.Count() : 0;
}

int NetworkMod::Channel::BufferSize(Buffer buffer) const {
    const ConnectionPtr connection = Current();
    return connection ? connection->_socket.BufferSize(buffer) : 0;
}

void NetworkMod::Channel::SetBufferSize(Buffer buffer, int size) {
    if (const ConnectionPtr connection = Current()) connection->_socket.SetBufferSize(buffer, size);
}

void NetworkMod::Channel::SubscribePacketHandler(std::shared_ptr<IPacketHandler> handler) {
    if (!handler) return Log::Warning("Packet handler is invalid.");
    _receivePackets.Subscribe(handler->Id(), [handler](Sender sender, const Packet& packet) {
        handler->Action(sender, packet);
    });
}

void NetworkMod::Channel::Connect(const std::string& ip, int port, const std::any& userData) {
    if (!_module) return;
    Close();
    if (engine::FamilyOf(ip) == Bastrel::IPFamily::Unknown) {
        return Raise(&NetworkMod::OnChannelError, Code::AddressFamilyError,
                     engine::Format("Not supported address family {0}", "Unknown"));
    }
    _family = engine::FamilyOf(ip);
    ConnectionPtr connection;
    try {
        // Made by the first Connect and kept for later ones until Destroy. A system_error here or
        // from the socket leaves no connection current.
        if (!_thread) _thread.emplace();
        connection = std::make_shared<Connection>(*_thread, _family);
    } catch (const std::system_error&) {
        return Raise(&NetworkMod::OnChannelError, Code::SocketError,
                     "Initialize network channel failure.");
    }
    {
        // Made current before the socket starts, since OnSocketConnect on the other thread drops a
        // connection that is not the current one.
        const std::lock_guard guard(_lock);
        _connection = connection;
    }
    connection->_socket.Connect({ip, port},
                                [this, connection, userData](const std::string& error, size_t) {
                                    error.empty() ? OnSocketConnect(connection, userData)
                                                  : Fail(*connection, Code::ConnectError, error);
                                });
}

void NetworkMod::Channel::OnSocketConnect(const ConnectionPtr& connection,
                                          const std::any& userData) {
    {
        // The lock stays held across both hand-overs, so a Close on another thread either comes
        // first and ends this quietly, or reports its closing after the connect news.
        const std::lock_guard guard(_lock);
        if (connection != _connection) return;
        connection->_active = true;
        Raise(&NetworkMod::OnChannelConnected, userData);
        // _module is not null here: Destroy clears it only after Close has removed the connection
        // and the thread has ended.
        _module.load()->HandOver([connection] { connection->_announced = true; });
    }
    connection->_receiveState.PreparePacketHeader(_headerLength);
    Receive(connection);
}

void NetworkMod::Channel::Send(std::shared_ptr<Packet> packet) {
    const ConnectionPtr connection = Current();
    if (!connection)
        return Raise(&NetworkMod::OnChannelError, Code::SocketError, "You must connect first.");
    if (!packet) return Raise(&NetworkMod::OnChannelError, Code::SendError, "Packet is invalid.");
    connection->_sendPackets.Push(std::move(packet));
}

void NetworkMod::Channel::Close(const ConnectionPtr& connection) {
    const std::lock_guard guard(_lock);
    // A second Close, or a late completion of an earlier connection, stops here, so a connection
    // reports its closing at most once.
    if (!connection || connection != _connection) return;
    connection->_active = false;
    connection->_socket.Close();
    _connection.reset();
    Raise(&NetworkMod::OnChannelClosed);
}

void NetworkMod::Channel::Destroy() {
    // The order matters: Close still needs _module to report the closing, and the thread has to
    // end before _module and the proxy go, because its completions use both.
    Close();
    _thread.reset();
    _module = nullptr;
    _receivePackets.Destroy();
    _channelProxy->Destroy();
}

void NetworkMod::Channel::Tick(float realElapseSeconds) {
    const Profiler::Sample sample("NetworkMod.Tick");
    const ConnectionPtr connection = Current();
    if (!connection || !connection->_announced || !connection->_active) return;
    ProcessSend(connection);
    // The count is fixed first: with 3 waiting and 2 arriving meanwhile, 3 are dispatched and 2
    // wait for the next tick. A handler may close the channel, hence the check of _active on every
    // turn.
    for (int left = connection->_receivedPackets.Count(); left > 0 && connection->_active; --left)
        _receivePackets.FireNow(static_cast<INetworkChannel*>(this),
                                connection->_receivedPackets.Pop());
    if (connection->_active) ProcessHeartBeat(*connection, realElapseSeconds);
}

void NetworkMod::Channel::ProcessSend(const ConnectionPtr& connection) {
    const Profiler::Sample sample("NetworkMod.Channel.ProcessSend");
    SendState& state = connection->_sendState;
    const auto packet = state.IsFree ? connection->_sendPackets.Pop() : nullptr;
    if (!packet) return;
    try {
        state.Bytes = _channelProxy->Serialize(*packet);
    } catch (const std::exception& failure) {
        return Fail(*connection, Code::SerializeError, FullText(failure));
    }
    // Unlike an exception, an empty result only loses this packet: IsFree stays true and the
    // connection is not failed, so the next tick can take the next one.
    if (state.Bytes.empty())
        return Raise(&NetworkMod::OnChannelError, Code::SerializeError,
                     "Serialized packet is invalid.");
    state.Offset = 0;
    // Must come before Write. The completion may run on the other thread at once, and clearing the
    // flag after it was set would block all later sends.
    state.IsFree = false;
    Write(connection);
}

void NetworkMod::Channel::Write(const ConnectionPtr& connection) {
    SendState& state = connection->_sendState;
    connection->_socket.Write(std::span(state.Bytes).subspan(state.Offset),
                              [this, connection](const std::string& error, size_t count) {
                                  error.empty() ? OnSocketSend(connection, count)
                                                : Fail(*connection, Code::SendError, error);
                              });
}

void NetworkMod::Channel::OnSocketSend(const ConnectionPtr& connection, size_t count) {
    SendState& state = connection->_sendState;
    // For 100 bytes of which the first write takes 60, Offset becomes 60 and Write sends the other
    // 40; at 100 the buffer is free again.
    if ((state.Offset += count) < state.Bytes.size()) return Write(connection);
    state.IsFree = true;
}

void NetworkMod::Channel::ProcessHeartBeat(Connection& connection, float realElapseSeconds) {
    auto& [answered, elapsed, missCount] = connection._heartBeatState;
    // Reads and clears in one step, so a packet that arrives in between is not lost.
    if (answered.exchange(false)) {
        missCount = 0;
        if (ResetHeartBeatElapseSeconds) elapsed = 0;
    }
    if (HeartBeatInterval <= 0 || (elapsed += realElapseSeconds) < HeartBeatInterval) return;
    elapsed = 0;
    // With an interval of 30 and no packets, the beat at 30 seconds has missed 0 and reports
    // nothing, and the one at 60 reports 1. The count rises even when SendHeartBeat sends none.
    const int missed = missCount++;
    if (_channelProxy->SendHeartBeat() && missed > 0)
        Raise(&NetworkMod::OnChannelMissHeartBeat, missed);
}

void NetworkMod::Channel::Receive(const ConnectionPtr& connection) {
    connection->_socket.Read(connection->_receiveState.Room(),
                             [this, connection](const std::string& error, size_t count) {
                                 error.empty() ? OnSocketReceive(connection, count)
                                               : Fail(*connection, Code::ReceiveError, error);
                             });
}

void NetworkMod::Channel::OnSocketReceive(const ConnectionPtr& connection, size_t count) {
    // A read of 0 bytes without an error means that the peer has ended its stream. Closing this
    // very connection leaves a newer one alone.
    if (count == 0) return Close(connection);
    ReceiveState& state = connection->_receiveState;
    // A header of 8 bytes that arrives as 3 and 5 takes two reads: the first falls short and reads
    // again, the second goes to ProcessPacketHeader, whose result decides whether to go on.
    if (!state.Advance(count) ||
        (state.Header() ? ProcessPacket(*connection) : ProcessPacketHeader(*connection)))
        Receive(connection);
}

bool NetworkMod::Channel::ProcessPacketHeader(Connection& connection) try {
    engine::ByteReader stream = connection._receiveState.Stream();
    std::any errorData;
    auto header = _channelProxy->DeserializePacketHeader(stream, errorData);
    if (errorData.has_value()) Raise(&NetworkMod::OnChannelCustomError, errorData);
    const int length = header ? header->PacketLength() : -1;
    if (length < 0) {
        if (header) Log::Warning("Length is invalid.");
        Raise(&NetworkMod::OnChannelError, Code::DeserializePacketHeaderError,
              "Packet header is invalid.");
        return false;
    }
    connection._receiveState.PreparePacket(std::move(header));
    // An empty body is processed at once, because a read into no room could bring no bytes, and
    // OnSocketReceive takes a count of 0 for the end.
    return length > 0 || ProcessPacket(connection);
} catch (const std::exception& failure) {
    Fail(connection, Code::DeserializePacketHeaderError, FullText(failure));
    return false;
}

bool NetworkMod::Channel::ProcessPacket(Connection& connection) try {
    connection._heartBeatState.Answered = true;
    engine::ByteReader stream = connection._receiveState.Stream();
    std::any errorData;
    auto packet =
        _channelProxy->DeserializePacket(*connection._receiveState.Header(), stream, errorData);
    // Error data ends the reading here, while the header step only reports it and still uses a
    // header that came along.
    if (errorData.has_value()) {
        Raise(&NetworkMod::OnChannelCustomError, errorData);
        return false;
    }
    if (packet) connection._receivedPackets.Push(std::move(packet));
    // Frees the header, so it has to follow DeserializePacket, which is given a reference to it.
    connection._receiveState.PreparePacketHeader(_headerLength);
    return true;
} catch (const std::exception& failure) {
    Fail(connection, Code::DeserializePacketError, FullText(failure));
    return false;
}

}  // namespace Bastrel
