/*
 * Wraps an ENet host that either listens on a port or connects out, keeping one peer that plays
 * and at most one other peer that knocks while it is busy. poll drains ENet's events without
 * waiting and turns them into one Event at a time: a connect, a packet from the playing peer, or
 * that peer's disconnect. Packets from anyone else are dropped. send and sendToKnocker queue
 * reliable packets on channel 0 and flush them at once, and close asks the playing peer to leave
 * before resetting it. The host exists only after listen or connect; before that, poll returns
 * false and port and bytesSent report 0.
 */
#include "net/Connection.h"

#include <enet/enet.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Two peers at most: the one who plays, and one who knocks while busy and
// is told so.
constexpr std::size_t kPeers = 2;
constexpr std::size_t kChannels = 1;
// ENet retries an unanswered packet this many times before the minimum
// silence counts.
constexpr std::uint32_t kTimeoutLimit = 32;

bool enetReady()
{
    // ENet is started once per process, on the first host made. The static keeps the outcome, so a
    // failed start is not retried, and atexit shuts ENet down at program exit.
    static const bool ready = [] {
        if (enet_initialize() != 0)
            return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

void setTimeouts(ENetPeer* peer)
{
    enet_peer_timeout(peer, kTimeoutLimit, Connection::kRiddenOutMs, Connection::kGoneAfterMs);
}
} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    if (!mHost)
        return;
    // The playing peer is dropped without a farewell before its host goes.
    if (mPeer)
        enet_peer_reset(mPeer);
    enet_host_destroy(mHost);
}

bool Connection::makeHost(const void* address, std::string& error)
{
    if (!enetReady())
    {
        error = "the network layer could not start";
        return false;
    }
    // A null address, as connect passes, makes a host with no chosen port. The host has two peer
    // slots and one channel, and 0 for both bandwidth limits, which ENet takes as unlimited.
    mHost = enet_host_create(static_cast<const ENetAddress*>(address), kPeers, kChannels, 0, 0);
    if (!mHost)
    {
        error = "no network socket could be opened";
        return false;
    }
    // A peer cannot make this computer hold more than a few messages.
    mHost->maximumPacketSize = kMostPacketBytes;
    // At most sixteen messages of the largest size may wait unhandled.
    mHost->maximumWaitingData = 16 * kMostPacketBytes;
    return true;
}

bool Connection::listen(std::uint16_t port, std::string& error)
{
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = port;
    if (!makeHost(&address, error))
    {
        // Any failure of makeHost, ENet's start included, is reported with this port message.
        error = "port " + std::to_string(port) + " cannot be used on this computer";
        return false;
    }
    return true;
}

bool Connection::connect(const PeerAddress& to, std::string& error)
{
    if (!makeHost(nullptr, error))
        return false;
    ENetAddress address;
    if (enet_address_set_host(&address, to.host.c_str()) != 0)
    {
        error = "unknown host";
        return false;
    }
    address.port = to.port;
    // The connection is only begun here. Since mPeer is already this peer, poll's connect case
    // later takes the kConnected branch once the handshake completes.
    mPeer = enet_host_connect(mHost, &address, kChannels, 0);
    if (!mPeer)
    {
        error = "no network socket could be opened";
        return false;
    }
    setTimeouts(mPeer);
    return true;
}

bool Connection::poll(Event& event)
{
    if (!mHost)
        return false;
    ENetEvent e;
    // A zero timeout makes each service call return at once. The loop passes over events it
    // ignores and stops at the first one it reports, leaving the rest for the next poll.
    while (enet_host_service(mHost, &e, 0) > 0)
    {
        switch (e.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
            // A connect from any peer other than the playing one: a newer knocker replaces and
            // resets an earlier one, and the caller can answer it with sendToKnocker.
            if (mPeer && mPeer != e.peer)
            {
                // Someone else while a match is on, or a second knock.
                if (mKnocker)
                    enet_peer_reset(mKnocker);
                mKnocker = e.peer;
                event = Event{Event::Kind::kBusyKnock, {}, 0};
                return true;
            }
            mPeer = e.peer;
            mConnected = true;
            setTimeouts(mPeer);
            event = Event{Event::Kind::kConnected, {}, 0};
            return true;
        case ENET_EVENT_TYPE_RECEIVE:
        {
            // The bytes are copied into the event before the packet is destroyed, so the event
            // owns its buffer. Packets from other peers are destroyed unread.
            const bool fromPeer = e.peer == mPeer;
            if (fromPeer)
                event = Event{Event::Kind::kReceived,
                              std::vector<std::uint8_t>(e.packet->data,
                                                        e.packet->data + e.packet->dataLength),
                              0};
            enet_packet_destroy(e.packet);
            if (fromPeer)
                return true;
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            // A knocker that leaves just frees its slot. Only the playing peer's disconnect
            // reaches the caller, carrying the code its side sent.
            if (e.peer == mKnocker)
            {
                mKnocker = nullptr;
                break;
            }
            if (e.peer != mPeer)
                break;
            mPeer = nullptr;
            mConnected = false;
            event = Event{Event::Kind::kDisconnected, {}, e.data};
            return true;
        default:
            break;
        }
    }
    return false;
}

void Connection::send(const std::vector<std::uint8_t>& bytes)
{
    if (!isConnected())
        return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // Once queued, the packet belongs to ENet. If queuing fails it is still this side's and is
    // destroyed here.
    if (packet && enet_peer_send(mPeer, 0, packet) == 0)
        ++mPacketsSent;
    else if (packet)
        enet_packet_destroy(packet);
    enet_host_flush(mHost);
}

void Connection::sendToKnocker(const std::vector<std::uint8_t>& bytes)
{
    if (!mKnocker)
        return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(mKnocker, 0, packet) != 0)
        enet_packet_destroy(packet);
    // The knocker gets one message and is then asked to leave once that message is delivered.
    enet_peer_disconnect_later(mKnocker, 0);
    enet_host_flush(mHost);
}

void Connection::close(std::uint32_t code)
{
    if (mPeer)
    {
        enet_peer_disconnect_later(mPeer, code);
        enet_host_flush(mHost);
        // What is queued goes out and the peer is told, within a moment.
        ENetEvent e;
        // This waits up to 20 times 10 ms, about 200 ms, for the peer's reply, destroying incoming
        // packets unread. It ends early when the peer's disconnect arrives or ENet reports an
        // error.
        for (int i = 0; i < 20; ++i)
        {
            const int got = enet_host_service(mHost, &e, 10);
            if (got < 0)
                break;
            if (got == 0)
                continue;
            if (e.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(e.packet);
            if (e.type == ENET_EVENT_TYPE_DISCONNECT && e.peer == mPeer)
                break;
        }
        // The peer is reset either way, so one that never answered is dropped without further
        // notice.
        enet_peer_reset(mPeer);
        mPeer = nullptr;
    }
    mConnected = false;
}

std::uint16_t Connection::port() const
{
    return mHost ? mHost->address.port : 0;
}

std::uint64_t Connection::bytesSent() const
{
    return mHost ? mHost->totalSentData : 0;
}

std::vector<std::string> Connection::localAddresses()
{
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0)
    {
        for (ifaddrs* at = list; at; at = at->ifa_next)
        {
            if (!at->ifa_addr || at->ifa_addr->sa_family != AF_INET)
                continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(at->ifa_addr);
            if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                continue;
            if (std::strncmp(text, "127.", 4) != 0)
                found.emplace_back(text);
        }
        freeifaddrs(list);
    }
    if (found.empty())
        found.emplace_back("127.0.0.1");
    return found;
}
