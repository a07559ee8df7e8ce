#pragma once

#include <map>
#include <mutex>

#include "framework/core/event/payload.h"
#include "framework/presentation/network/network_channel.h"

namespace Bastrel {

/// Keeps TCP channels by name. Whatever thread raises their events, subscribers get them in this
/// module's tick, in the order they were raised. Handlers may make and destroy channels.
class NetworkMod final : public ModBase {
public:
    using ChannelPtr = std::shared_ptr<INetworkChannel>;

    struct Connected {
        ChannelPtr Channel;
        std::any UserData;
    };
    struct Closed {
        ChannelPtr Channel;
    };
    struct MissHeartBeat {
        ChannelPtr Channel;
        int MissCount = 0;
    };
    struct Error {
        ChannelPtr Channel;
        NetworkErrorCode ErrorCode = NetworkErrorCode::SocketError;
        std::string Message;
    };
    struct CustomError {
        ChannelPtr Channel;
        std::any ErrorData;
    };
    using ConnectedEventArgs = Payload<Connected>;
    using ClosedEventArgs = Payload<Closed>;
    using MissHeartBeatEventArgs = Payload<MissHeartBeat>;
    using ErrorEventArgs = Payload<Error>;
    using CustomErrorEventArgs = Payload<CustomError>;

    ~NetworkMod() override;

    int ChannelCount() const { return static_cast<int>(_channels.size()); }
    std::vector<ChannelPtr> Channels() const;
    bool ContainsChannel(const std::string& name) const { return _channels.contains(name); }
    ChannelPtr GetChannel(const std::string& name) const;

    /// Null, after a message, for a taken name or a proxy that is of no use.
    ChannelPtr CreateChannel(const std::string& name,
                             std::shared_ptr<INetworkChannelProxy> channelProxy);
    bool DestroyChannel(const std::string& name);

private:
    class Channel;

    void OnCreate() override { Mod::Network.Claim(*this); }
    void OnTick(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override { DestroyChannels(); }
    void DestroyChannels();

    // What the channels report, once it has been handed over.
    void OnChannelConnected(const ChannelPtr& channel, const std::any& userData);
    void OnChannelClosed(const ChannelPtr& channel);
    void OnChannelMissHeartBeat(const ChannelPtr& channel, int missCount);
    void OnChannelError(const ChannelPtr& channel, NetworkErrorCode errorCode,
                        const std::string& message);
    void OnChannelCustomError(const ChannelPtr& channel, const std::any& errorData);

    /// From any thread: has `work` done in the next tick.
    void HandOver(std::function<void()> work);
    void RunHandedOver();

    std::map<std::string, std::shared_ptr<Channel>> _channels;
    std::vector<std::shared_ptr<Channel>> _ticking;
    std::mutex _handOverLock;
    std::vector<std::function<void()>> _handedOver;
};

}  // namespace Bastrel
