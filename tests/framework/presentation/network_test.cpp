/*
 * Runs a network channel against a real loopback socket that the test holds at the other end.
 * NoteProxy turns notes into length-prefixed text and back, sends the heartbeats and, as the
 * packet handler, records what arrives. SetUp connects the two ends, and each test then writes raw
 * bytes with PeerSends or reads them with PeerGets. The channel makes progress as the stage runs,
 * so results are waited for with Eventually rather than checked at once.
 */
#include <arpa/inet.h>
#include <netinet/tcp.h>

#include "framework/presentation/network/network_mod.h"
#include "tests/support/patience.h"
#include "tests/support/resource_stage.h"

namespace Bastrel {
namespace {

struct Note final : Packet {
    int Id() const override { return 1; }
    // Packets read from the channel are acquired from the reference pool, so the text must not
    // survive into the next use.
    void OnRecycle() override { text.clear(); }
    std::string text;
};

/// A packet is a 32-bit length and that much text.
std::string Framed(const std::string& text) {
    engine::ByteWriter writer;
    writer.WriteString(text);
    return std::string(engine::AsText(writer.bytes));
}

struct NoteProxy final : INetworkChannelProxy, IPacketHandler {
    struct Header final : IPacketHeader {
        explicit Header(int bodyLength) : length(bodyLength) {}
        int PacketLength() const override { return length; }
        int length;
    };

    void Say(std::string text) {
        const auto note = std::make_shared<Note>();
        note->text = std::move(text);
        // The channel pointer is set by Init and cleared by Destroy, so Say may only be called
        // between the two.
        channel->Send(note);
    }

    // This must equal the size of the int32_t that DeserializePacketHeader reads.
    int PacketHeaderLength() const override { return 4; }
    void Init(INetworkChannel& own) override { channel = &own; }
    void Destroy() override { channel = nullptr; }
    bool SendHeartBeat() override {
        Say("beat");
        return true;
    }
    engine::Bytes Serialize(const Packet& packet) override {
        // The bytes returned hold the length as well as the text, so the sending side has no
        // separate header step.
        const std::string bytes = Framed(packet.As<Note>().text);
        return {bytes.begin(), bytes.end()};
    }
    std::unique_ptr<IPacketHeader> DeserializePacketHeader(engine::ByteReader& stream,
                                                           std::any&) override {
        // The length is signed: four 0xff bytes read as -1, which the error test uses as an
        // invalid header.
        return std::make_unique<Header>(stream.Read<int32_t>());
    }
    std::unique_ptr<Packet> DeserializePacket(const IPacketHeader&, engine::ByteReader& stream,
                                              std::any&) override {
        auto note = Mod::Reference->Acquire<Note>();
        // Takes whatever is left, so the stream has to end where this packet's body ends.
        note->text = engine::AsText(stream.Take(stream.Remaining()));
        return note;
    }

    int Id() const override { return 1; }
    void Action(Sender, const Packet& packet) override {
        received.push_back(packet.As<Note>().text);
        if (received.back() != "replace") return;
        // This destroys the channel that is calling the handler. Nothing of this proxy is touched
        // afterwards, and the test's own pointer keeps it alive.
        Mod::Network->DestroyChannel("main");
        Mod::Network->CreateChannel("other", std::make_shared<NoteProxy>());
    }

    INetworkChannel* channel = nullptr;
    std::vector<std::string> received;
};

/// A channel that is connected to a socket of the test's own.
class Channels : public testing::Test {
protected:
    void SetUp() override {
        // The port stays 0, which lets the system choose a free one; getsockname then tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        ASSERT_EQ(
            bind(listener, any, size) | listen(listener, 1) | getsockname(listener, any, &size), 0);
        port = ntohs(address.sin_port);

        channel->SubscribePacketHandler(proxy);
        // Heartbeats are off unless a test turns them on, so they do not mix with the bytes it
        // expects.
        channel->HeartBeatInterval = 0;
        const Heard<NetworkMod::ConnectedEventArgs> connected;
        channel->Connect("127.0.0.1", port);
        peer = accept(listener, nullptr, nullptr);
        const int on = 1;
        // Without this, TCP may hold back a small second piece until the first is acknowledged.
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ASSERT_TRUE(Eventually(stage, [&] { return connected.size() == 1; }));
    }
    void TearDown() override {
        close(peer);
        close(listener);
    }

    void PeerSends(std::string_view bytes) const {
        ASSERT_EQ(send(peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }
    // Reads without blocking, so the stage can run between attempts and the channel can go on
    // sending. Reading ends once enough bytes are in, and the whole is then compared, so surplus
    // bytes read with the last chunk fail it too.
    bool PeerGets(const std::string& expected) {
        std::string got;
        return Eventually(stage,
                          [&] {
                              char chunk[1 << 16];
                              for (ssize_t count;
                                   (count = recv(peer, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
                                  got.append(chunk, count);
                              return got.size() >= expected.size();
                          }) &&
               got == expected;
    }
    bool ProxyGets(size_t count) {
        return Eventually(stage, [&] { return proxy->received.size() >= count; });
    }

    FrameworkStage stage{""};
    NetworkMod& network = stage.modules.Add<NetworkMod>();
    std::shared_ptr<NoteProxy> proxy = std::make_shared<NoteProxy>();
    NetworkMod::ChannelPtr channel = network.CreateChannel("main", proxy);
    Heard<NetworkMod::ErrorEventArgs> errors;
    Heard<NetworkMod::ClosedEventArgs> closes;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int peer = -1;
    int port = 0;
};

TEST_F(Channels, CarryPacketsOfAnySizeSplitAtAnyByte) {
    EXPECT_EQ(channel->RemotePort(), port);
    const std::string stream = Framed("one") + Framed("") + Framed("three");
    std::vector<std::string> expected;
    // The three frames take 7 + 4 + 9 = 20 bytes, so there are 19 rounds. A split at 2 cuts the
    // first length, one at 5 cuts "one" after its first letter, and one at 7 falls between two
    // packets.
    for (size_t split = 1; split < stream.size(); ++split) {
        PeerSends(stream.substr(0, split));
        // The pause lets the first piece arrive by itself; otherwise both could be read as one.
        usleep(2000);
        PeerSends(stream.substr(split));
        expected.insert(expected.end(), {"one", "", "three"});
    }
    PeerSends(Framed(expected.emplace_back(20'000, 'x')));
    ASSERT_TRUE(ProxyGets(expected.size()));
    EXPECT_EQ(proxy->received, expected);

    // The peer reads nothing until PeerGets, so a write that is only partly taken must be
    // continued, and "after" must not overtake the rest.
    const std::string manyWrites(8'000'000, 'y');
    proxy->Say(manyWrites);
    proxy->Say("after");
    EXPECT_TRUE(PeerGets(Framed(manyWrites) + Framed("after")));

    shutdown(peer, SHUT_RDWR);
    EXPECT_TRUE(Eventually(stage, [&] { return closes.size() == 1; }));
    // An orderly end by the peer counts as a close, not as an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(Channels, CountHeartbeatsThatNoPacketAnswers) {
    const Heard<NetworkMod::MissHeartBeatEventArgs> misses;
    channel->HeartBeatInterval = 30;
    // Beats fall at 30, 60 and 90 seconds. The first has no predecessor to miss, so only the
    // second and third report one, with counts 1 and 2.
    stage.Wait(91);
    channel->HeartBeatInterval = 0;
    EXPECT_TRUE(PeerGets(Framed("beat") + Framed("beat") + Framed("beat")));
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_EQ(misses[1].MissCount, 2);

    // Any packet answers the heartbeat, so the next beat, 30 seconds on, finds nothing missed.
    PeerSends(Framed("here"));
    ASSERT_TRUE(ProxyGets(1));
    channel->HeartBeatInterval = 30;
    stage.Wait(31);
    EXPECT_EQ(misses.size(), 2u);
}

TEST_F(Channels, ReportErrorsInOrderAndStayOpen) {
    PeerSends("\xff\xff\xff\xff");
    ASSERT_TRUE(Eventually(stage, [&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].ErrorCode, NetworkErrorCode::DeserializePacketHeaderError);
    EXPECT_EQ(stage.log.Take("Length is invalid."), 1);
    EXPECT_TRUE(channel->Connected());

    // A host name is not a numeric address and is refused, but the old connection is dropped
    // first. The text said next therefore has no connection to go out on.
    channel->Connect("localhost", port);
    proxy->Say("too early");
    // With the listener gone the last connect is refused. The member becomes -1 so that TearDown
    // does not close a number that may by then belong to another file.
    close(std::exchange(listener, -1));
    channel->Connect("127.0.0.1", port);
    ASSERT_TRUE(Eventually(stage, [&] { return errors.size() == 4; }));
    EXPECT_EQ(errors[1].ErrorCode, NetworkErrorCode::AddressFamilyError);
    EXPECT_EQ(errors[2].Message, "You must connect first.");
    EXPECT_EQ(errors[3].ErrorCode, NetworkErrorCode::ConnectError);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(Channels, MayBeDestroyedAndMadeInsideAHandler) {
    // Both packets go out in one send, so the second may already be buffered when the handler
    // destroys the channel; it must not be delivered.
    PeerSends(Framed("replace") + Framed("never seen"));
    ASSERT_TRUE(Eventually(stage, [&] { return closes.size() == 1; }));
    EXPECT_EQ(proxy->received, std::vector<std::string>{"replace"});
    EXPECT_EQ(network.Channels().at(0)->Name(), "other");
}

}  // namespace
}  // namespace Bastrel
