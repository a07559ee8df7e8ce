/*
 * Keeps channels in a map by name and carries their reports over to the tick. Work given to
 * HandOver waits in a locked queue until OnTick runs it, and after that the channels are ticked.
 * The OnChannel methods wrap a report in an event payload and fire it at once. Channels leave the
 * map before their Destroy is called, so code that runs during it meets a map without them.
 */
#include "framework/presentation/network/network_mod.h"

#include "engine/base/describe.h"
#include "framework/core/event/event_mod.h"
#include "framework/presentation/network/channel.h"

namespace Bastrel {

ENGINE_TYPE(NetworkMod, ModBase);

NetworkMod::~NetworkMod() { DestroyChannels(); }

std::vector<NetworkMod::ChannelPtr> NetworkMod::Channels() const {
    std::vector<ChannelPtr> all;
    for (const auto& [name, channel] : _channels) all.push_back(channel);
    return all;
}

NetworkMod::ChannelPtr NetworkMod::GetChannel(const std::string& name) const {
    const auto found = _channels.find(name);
    return found == _channels.end() ? nullptr : found->second;
}

NetworkMod::ChannelPtr NetworkMod::CreateChannel(
    const std::string& name, std::shared_ptr<INetworkChannelProxy> channelProxy) {
    if (!channelProxy) {
        Log::Error("Network channel proxy is invalid.");
    } else if (channelProxy->PacketHeaderLength() <= 0) {
        Log::Warning("Packet header length is invalid.");
    } else if (ContainsChannel(name)) {
        Log::Warning("Already exist network channel {0}.", name);
    } else {
        // The channel is in the map before Init runs, so a lookup by name during Init already
        // finds it.
        const auto channel = _channels[name] = std::make_shared<Channel>(*this, name, channelProxy);
        channelProxy->Init(*channel);
        return channel;
    }
    return nullptr;
}

bool NetworkMod::DestroyChannel(const std::string& name) {
    const auto removed = _channels.extract(name);
    if (removed) removed.mapped()->Destroy();
    return !removed.empty();
}

void NetworkMod::DestroyChannels() {
    for (const auto& [name, channel] : std::exchange(_channels, {})) channel->Destroy();
}

void NetworkMod::OnTick(float, float realElapseSeconds) {
    const Profiler::Sample sample("NetworkMod.OnTick");
    RunHandedOver();
    // Work done during a tick may add or remove channels, which would upset a walk over the map
    // itself. The copied pointers also keep a destroyed channel alive until the round ends.
    for (const auto& [name, channel] : _channels) _ticking.push_back(channel);
    for (const auto& channel : _ticking) engine::Guarded([&] { channel->Tick(realElapseSeconds); });
    _ticking.clear();
}

void NetworkMod::OnChannelConnected(const ChannelPtr& channel, const std::any& userData) {
    Mod::Event->FireNow(this, ConnectedEventArgs::Make(channel, userData));
}

void NetworkMod::OnChannelClosed(const ChannelPtr& channel) {
    Mod::Event->FireNow(this, ClosedEventArgs::Make(channel));
}

void NetworkMod::OnChannelMissHeartBeat(const ChannelPtr& channel, int missCount) {
    Mod::Event->FireNow(this, MissHeartBeatEventArgs::Make(channel, missCount));
}

void NetworkMod::OnChannelError(const ChannelPtr& channel, NetworkErrorCode errorCode,
                                const std::string& message) {
    Mod::Event->FireNow(this, ErrorEventArgs::Make(channel, errorCode, message));
}

void NetworkMod::OnChannelCustomError(const ChannelPtr& channel, const std::any& errorData) {
    Mod::Event->FireNow(this, CustomErrorEventArgs::Make(channel, errorData));
}

void NetworkMod::HandOver(std::function<void()> work) {
    const std::lock_guard guard(_handOverLock);
    _handedOver.push_back(std::move(work));
}

void NetworkMod::RunHandedOver() {
    // Swapping the queue out releases the lock before the work runs. Work that calls HandOver
    // therefore doesn't lock the same mutex twice, and what it adds waits for the next tick.
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard guard(_handOverLock);
        due.swap(_handedOver);
    }
    for (const auto& work : due) work();
}

}  // namespace Bastrel
