#pragma once

#include "match/Decision.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One message between the two computers of a network match, and its bytes
// on the wire (one message a packet, little-endian). Everything that comes
// from the network is decoded here first: a message whose type, size or
// any field is out of bounds is refused with the reason, never half read.
struct Message
{
    enum class Type : std::uint8_t
    {
        kHello = 1,   // the one who joins: protocol and game version
        kWelcome,     // the host takes the match: its version
        kRefuse,      // the host refuses: reason, its version
        kDecision,    // a decision of the sender's side, numbered
        kShotHash,    // the match's hash after a shot came to rest
        kVerdict,     // the host: both hashes agree after that shot
        kSnapshot,    // the host: they did not; its match as it stands
        kRematch,     // the sender wants a new match at 0 : 0
        kBye,         // the sender leaves the match
    };
    static constexpr std::uint8_t kFirstType = 1;
    static constexpr std::uint8_t kLastType = 9;

    enum class Refusal : std::uint8_t
    {
        kVersion = 1, // another game version or protocol
        kBusy,        // the host already plays with someone
    };

    // The protocol this game speaks; a peer with another one is refused.
    static constexpr std::uint16_t kProtocol = 1;
    // Bounds on what a peer may send.
    static constexpr std::size_t kMostVersionLength = 32;
    static constexpr std::size_t kMostSnapshotBytes = 4096;
    static constexpr std::size_t kMostBytes = 8 + kMostSnapshotBytes;
    // Bodies a decision may name: the figures, then the ball.
    static constexpr int kBodies = 23;

    Type type = Type::kBye;
    std::uint16_t protocol = kProtocol;
    std::string version;
    // kWelcome: the host's first-to-so-many goals, 1 to kMostGoals.
    std::uint8_t goals = 3;
    static constexpr std::uint8_t kMostGoals = 9;
    Refusal refusal = Refusal::kVersion;
    // kDecision: its number in the sender's sequence (from 1), the decision
    // and when it was taken (the sender's steady clock, microseconds).
    std::uint32_t serial = 0;
    Decision decision;
    std::uint64_t takenAt = 0;
    // kShotHash, kVerdict, kSnapshot: the shot (from 1) and the hash.
    std::uint32_t shot = 0;
    std::uint64_t hash = 0;
    std::vector<std::uint8_t> snapshot;

    std::vector<std::uint8_t> encode() const;
    // The message in these bytes, or nothing with the reason in `why`.
    static std::optional<Message> decode(const std::uint8_t* data, std::size_t size,
                                         std::string& why);

    static Message hello(const std::string& version);
    static Message welcome(const std::string& version, int goals);
    static Message refuse(Refusal refusal, const std::string& version);
    static Message decisionMessage(std::uint32_t serial, const Decision& d, std::uint64_t takenAt);
    static Message shotHash(std::uint32_t shot, std::uint64_t hash);
    static Message verdict(std::uint32_t shot);
    static Message snapshotMessage(std::uint32_t shot, std::vector<std::uint8_t> bytes);
    static Message of(Type type);
};
