#pragma once

#include <atomic>

#include "framework/presentation/network/network_mod.h"

namespace Bastrel {

class NetworkMod::Channel final : public INetworkChannel,
                                  public std::enable_shared_from_this<Channel> {
public:
    Channel(NetworkMod& module, std::string name, std::shared_ptr<INetworkChannelProxy> proxy);

    const std::string& Name() const override { return _name; }
    Bastrel::IPFamily IPFamily() const override { return _family; }
    bool Connected() const override;
    std::string LocalIP() const override { return Local().address; }
    int LocalPort() const override { return Local().port; }
    std::string RemoteIP() const override { return Remote().address; }
    int RemotePort() const override { return Remote().port; }
    int SendPacketCount() const override;
    int ReceivePacketCount() const override;
    int ReceiveBufferSize() const override { return BufferSize(Buffer::Receive); }
    void SetReceiveBufferSize(int size) override { SetBufferSize(Buffer::Receive, size); }
    int SendBufferSize() const override { return BufferSize(Buffer::Send); }
    void SetSendBufferSize(int size) override { SetBufferSize(Buffer::Send, size); }
    EventHandler<Packet>& PacketHandler() override { return _receivePackets.Handler; }
    void SubscribePacketHandler(std::shared_ptr<IPacketHandler> handler) override;
    void Connect(const std::string& ip, int port, const std::any& userData) override;
    void Send(std::shared_ptr<Packet> packet) override;
    void Close() override { Close(Current()); }

    /// Sends a packet, dispatches those received, and keeps the heartbeat.
    void Tick(float realElapseSeconds);

    /// Closes it for good. When this returns, its thread has ended.
    void Destroy();

private:
    using Buffer = engine::TcpSocket::Buffer;

    /// All that belongs to one Connect. Completions hold their own, so that a late one of an
    /// earlier connection never touches the next.
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    ConnectionPtr Current() const;
    engine::EndPoint Local() const;
    engine::EndPoint Remote() const;
    int BufferSize(Buffer buffer) const;
    void SetBufferSize(Buffer buffer, int size);
    void Close(const ConnectionPtr& connection);

    /// From any thread: has the module's `report` called in its next tick.
    template <class Report, class... Values>
    void Raise(Report report, Values... values);

    /// Stops the connection's sending and dispatching, and reports why.
    void Fail(Connection& connection, NetworkErrorCode errorCode, std::string message);

    void ProcessSend(const ConnectionPtr& connection);
    void Write(const ConnectionPtr& connection);
    void ProcessHeartBeat(Connection& connection, float realElapseSeconds);

    // On the channel's thread. The last two return whether reading goes on.
    void OnSocketConnect(const ConnectionPtr& connection, const std::any& userData);
    void OnSocketSend(const ConnectionPtr& connection, size_t count);
    void Receive(const ConnectionPtr& connection);
    void OnSocketReceive(const ConnectionPtr& connection, size_t count);
    bool ProcessPacketHeader(Connection& connection);
    bool ProcessPacket(Connection& connection);

    std::atomic<NetworkMod*> _module;  ///< Null once destroyed.
    const std::string _name;
    const std::shared_ptr<INetworkChannelProxy> _channelProxy;
    const int _headerLength;
    Bastrel::IPFamily _family = Bastrel::IPFamily::Unknown;
    EventPool<Packet> _receivePackets{EventMode::Default};
    std::optional<engine::IoThread> _thread;

    mutable std::mutex _lock;  ///< Guards which connection is current. Taken before its queues'.
    ConnectionPtr _connection;
};

}  // namespace Bastrel
