#pragma once

// What the user of a TCP channel sees, and has to supply.

#include <any>
#include <string>

#include "engine/net/tcp_socket.h"
#include "framework/core/event/event_pool.h"

namespace Bastrel {

using IPFamily = engine::AddressFamily;

enum class NetworkErrorCode {
    AddressFamilyError,
    SocketError,
    SerializeError,
    DeserializePacketHeaderError,
    DeserializePacketError,
    ConnectError,
    SendError,
    ReceiveError,
};

/// Its Id chooses its handler. A received one goes to the reference pool after it was handled.
class Packet : public EventArgs<> {};

class IPacketHeader {
public:
    virtual ~IPacketHeader() = default;

    /// The bytes of body that follow the header.
    virtual int PacketLength() const = 0;
};

class IPacketHandler {
public:
    virtual ~IPacketHandler() = default;
    virtual int Id() const = 0;

    /// On the main thread. The sender is the channel.
    virtual void Action(Sender sender, const Packet& packet) = 0;
};

/// A connection that carries packets, each a header of fixed length and a body. An error never
/// closes it: that is for whoever hears of the error. Send and Close may be called on any thread.
class INetworkChannel {
public:
    virtual ~INetworkChannel() = default;

    virtual const std::string& Name() const = 0;
    virtual Bastrel::IPFamily IPFamily() const = 0;

    // Without a socket these are false, empty or 0, and setting does nothing.
    virtual bool Connected() const = 0;
    virtual std::string LocalIP() const = 0;
    virtual int LocalPort() const = 0;
    virtual std::string RemoteIP() const = 0;
    virtual int RemotePort() const = 0;
    virtual int SendPacketCount() const = 0;
    virtual int ReceivePacketCount() const = 0;
    virtual int ReceiveBufferSize() const = 0;
    virtual void SetReceiveBufferSize(int size) = 0;
    virtual int SendBufferSize() const = 0;
    virtual void SetSendBufferSize(int size) = 0;

    /// Gets the packets that have no handler of their own.
    virtual EventHandler<Packet>& PacketHandler() = 0;

    /// One for each packet id.
    virtual void SubscribePacketHandler(std::shared_ptr<IPacketHandler> handler) = 0;

    /// To a numeric address. Closes an earlier connection first.
    virtual void Connect(const std::string& ip, int port, const std::any& userData = {}) = 0;

    /// One queued packet is sent each frame.
    virtual void Send(std::shared_ptr<Packet> packet) = 0;

    /// Drops the packets that wait, in both directions.
    virtual void Close() = 0;

    bool ResetHeartBeatElapseSeconds = false;  ///< A received packet also delays the heartbeat.
    float HeartBeatInterval = 30;              ///< Real seconds; 0 or less sends none.
};

/// Says what the bytes of a channel mean. The two Deserialize calls come on the channel's own
/// thread; the rest on the main thread. `errorData` that is set is announced as a custom error.
class INetworkChannelProxy {
public:
    virtual ~INetworkChannelProxy() = default;

    virtual int PacketHeaderLength() const = 0;
    virtual void Init(INetworkChannel& channel) = 0;

    /// True when one was sent.
    virtual bool SendHeartBeat() = 0;

    /// Header and body.
    virtual engine::Bytes Serialize(const Packet& packet) = 0;
    virtual std::unique_ptr<IPacketHeader> DeserializePacketHeader(engine::ByteReader& stream,
                                                                   std::any& errorData) = 0;
    virtual std::unique_ptr<Packet> DeserializePacket(const IPacketHeader& header,
                                                      engine::ByteReader& stream,
                                                      std::any& errorData) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Bastrel
