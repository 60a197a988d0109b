#pragma once

#include "net/PeerAddress.h"

#include <cstdint>
#include <string>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

// One reliable, ordered line to the other computer over UDP (ENet): the
// host listens for one peer, the one who joins connects to it. Nothing
// blocks: poll() is called every frame and hands over what happened. A
// peer that goes silent is let go after kGoneAfterMs; a shorter silence is
// ridden out. A second peer that knocks while one plays is told so and let
// go (see onBusy).
class Connection
{
public:
    struct Event
    {
        enum class Kind
        {
            kConnected,    // the line to the peer is up
            kReceived,     // bytes came from the peer
            kDisconnected, // the peer left, went silent, or never answered
            kBusyKnock,    // a second peer knocked (the host); it is let go
        };
        Kind kind = Kind::kReceived;
        std::vector<std::uint8_t> bytes;
        // What the peer left with (kDisconnected): 0 if it said nothing.
        std::uint32_t code = 0;
    };

    // A peer silent this long (milliseconds) is gone; silent less than
    // kRiddenOutMs it is always waited for.
    static constexpr std::uint32_t kRiddenOutMs = 5000;
    static constexpr std::uint32_t kGoneAfterMs = 7000;
    // No message of the game is larger; ENet refuses bigger packets.
    static constexpr std::size_t kMostPacketBytes = 16384;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Listens on every address of this computer; false with the reason.
    bool listen(std::uint16_t port, std::string& error);
    // Starts connecting; the outcome comes as an event. False with the
    // reason when the address cannot even be looked up.
    bool connect(const PeerAddress& to, std::string& error);

    // The next thing that happened, if any (never waits).
    bool poll(Event& event);
    // Sends the bytes to the peer, reliably and in order; nothing without one.
    void send(const std::vector<std::uint8_t>& bytes);
    // Sends these bytes to the peer that knocked while busy (the host).
    void sendToKnocker(const std::vector<std::uint8_t>& bytes);
    // Leaves politely: what was sent goes out first, then the peer is told.
    void close(std::uint32_t code = 0);

    bool isConnected() const { return mPeer && mConnected; }
    std::uint16_t port() const;
    std::uint64_t bytesSent() const;
    std::uint64_t packetsSent() const { return mPacketsSent; }

    // This computer's IPv4 addresses other than the loopback, to give to a
    // friend; the loopback when there is no other.
    static std::vector<std::string> localAddresses();

private:
    bool makeHost(const void* address, std::string& error);

    ENetHost* mHost = nullptr;
    ENetPeer* mPeer = nullptr;
    ENetPeer* mKnocker = nullptr;
    bool mConnected = false;
    std::uint64_t mPacketsSent = 0;
};
