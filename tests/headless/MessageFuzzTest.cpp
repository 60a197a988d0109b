// Everything the other computer sends is untrusted: the decoder is fed
// broken, random and mutated messages, and a match refuses decisions out
// of turn. Nothing may crash, leak or be half read: a message is either
// refused, or it is exactly the message its bytes encode.

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/SelectedFigure.h"
#include "net/MatchSnapshot.h"
#include "net/Message.h"
#include "net/NetworkPlay.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{
using Bytes = std::vector<std::uint8_t>;

Bytes encoded(const Message& m)
{
    return m.encode();
}

Decision pick(int body)
{
    Decision d;
    d.kind = Decision::Kind::kPick;
    d.body = body;
    return d;
}

Decision flick(float x)
{
    Decision d;
    d.kind = Decision::Kind::kFlick;
    d.values[0] = x;
    return d;
}

// A valid message of each type, to mutate.
std::vector<Bytes> validMessages()
{
    Decision aim;
    aim.kind = Decision::Kind::kAim;
    aim.values[0] = 1;
    return {encoded(Message::hello("1.0")),
            encoded(Message::welcome("1.0", 3)),
            encoded(Message::refuse(Message::Refusal::kBusy, "1.0")),
            encoded(Message::decisionMessage(1, pick(4), 99)),
            encoded(Message::decisionMessage(7, aim, 5)),
            encoded(Message::decisionMessage(2, flick(-12.5f), 0)),
            encoded(Message::shotHash(3, 0x1234567890ull)),
            encoded(Message::verdict(3)),
            encoded(Message::snapshotMessage(2, Bytes(200, 7))),
            encoded(Message::of(Message::Type::kRematch)),
            encoded(Message::of(Message::Type::kBye))};
}

// With a field overwritten at a byte offset.
template <class T> Bytes patched(Bytes b, std::size_t at, T value)
{
    std::memcpy(b.data() + at, &value, sizeof value);
    return b;
}

struct Broken
{
    const char* name;
    Bytes bytes;
};
} // namespace

TEST(MessageFuzzTest, EveryValidMessageComesBackAsItWasSent)
{
    for (const Bytes& b : validMessages())
    {
        std::string why;
        const auto m = Message::decode(b.data(), b.size(), why);
        ASSERT_TRUE(m.has_value()) << why;
        EXPECT_EQ(m->encode(), b);
    }
}

TEST(MessageFuzzTest, BrokenMessagesAreRefused)
{
    const Bytes decision = encoded(Message::decisionMessage(1, pick(4), 99));
    // The decision's bytes: type, serial (4), kind, body, yes, four values, time.
    constexpr std::size_t kKind = 5, kBody = 6, kYes = 7, kFirstValue = 8;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    Bytes longVersion = encoded(Message::hello("1.0"));
    longVersion[3] = 40;
    longVersion.resize(longVersion.size() + 37, 'x');
    Bytes oversize(Message::kMostBytes + 1, 0);
    oversize[0] = std::uint8_t(Message::Type::kSnapshot);
    const Broken cases[] = {
        {"empty", {}},
        {"type 0", {0}},
        {"type past the last", {Message::kLastType + 1}},
        {"type 255", {255}},
        {"oversize", oversize},
        {"decision cut short", Bytes(decision.begin(), decision.end() - 1)},
        {"bytes left over", [&] { Bytes b = decision; b.push_back(0); return b; }()},
        {"kind 0", patched<std::uint8_t>(decision, kKind, 0)},
        {"kind past the last", patched<std::uint8_t>(decision, kKind, Decision::kLastKind + 1)},
        {"pick of body 23", patched<std::uint8_t>(decision, kBody, 23)},
        {"pick of body -2", patched<std::uint8_t>(decision, kBody, 0xfe)},
        {"answer 2", patched<std::uint8_t>(decision, kYes, 2)},
        {"serial 0", patched<std::uint32_t>(decision, 1, 0)},
        {"NaN", patched<float>(decision, kFirstValue, nan)},
        {"infinity", patched<float>(decision, kFirstValue + 4, infinity)},
        {"huge value", patched<float>(decision, kFirstValue + 8, 1e30f)},
        {"body named by a flick", encoded(Message::decisionMessage(1, [] {
             Decision d = flick(1);
             d.body = 3;
             return d;
         }(), 0))},
        {"version of 40 letters", longVersion},
        {"version not plain text", [] {
             Bytes b = encoded(Message::hello("1.0"));
             b[4] = 7;
             return b;
         }()},
        {"match to 0 goals", encoded(Message::welcome("1.0", 0))},
        {"match to 10 goals", encoded(Message::welcome("1.0", 10))},
        {"refusal of no reason", patched<std::uint8_t>(encoded(Message::refuse(Message::Refusal::kBusy, "1")), 1, 9)},
        {"hash of shot 0", encoded(Message::shotHash(0, 1))},
        {"verdict on shot 0", encoded(Message::verdict(0))},
        {"snapshot longer than its bytes",
         patched<std::uint16_t>(encoded(Message::snapshotMessage(1, Bytes(10, 1))), 5, 500)},
        {"snapshot over the bound",
         encoded(Message::snapshotMessage(1, Bytes(Message::kMostSnapshotBytes + 1, 1)))},
    };
    for (const Broken& c : cases)
    {
        std::string why;
        EXPECT_FALSE(Message::decode(c.bytes.data(), c.bytes.size(), why).has_value()) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(MessageFuzzTest, RandomAndMutatedBytesAreRefusedOrReadExactly)
{
    std::mt19937 random(20261213);
    const std::vector<Bytes> valid = validMessages();
    constexpr int kInputs = 150000;
    int accepted = 0;
    for (int i = 0; i < kInputs; ++i)
    {
        Bytes b;
        switch (i % 4)
        {
        case 0: // random bytes of any length up to a little past the bound
        {
            b.resize(random() % 96);
            if (i % 1000 == 0)
                b.resize(Message::kMostBytes + random() % 64);
            for (auto& byte : b)
                byte = std::uint8_t(random());
            if (!b.empty())
                b[0] = std::uint8_t(random() % (Message::kLastType + 2));
            break;
        }
        default: // a valid message with bytes flipped, cut or added
        {
            b = valid[random() % valid.size()];
            const int flips = 1 + int(random() % 4);
            for (int f = 0; f < flips && !b.empty(); ++f)
                b[random() % b.size()] ^= std::uint8_t(1u << (random() % 8));
            if (random() % 5 == 0)
                b.resize(random() % (b.size() + 8));
            break;
        }
        }
        std::string why;
        const auto m = Message::decode(b.data(), b.size(), why);
        if (m)
        {
            ++accepted;
            ASSERT_EQ(m->encode(), b) << "input " << i;
        }
        else
            ASSERT_FALSE(why.empty()) << "input " << i;
    }
    // Many mutations leave a valid message (a flipped bit of a hash); most
    // do not.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, kInputs);
}

TEST(MessageFuzzTest, ADecisionOutOfTurnIsRefusedAndChangesNothing)
{
    HeadlessGame game("ENG");
    // This computer hosts: OpenGL, which kicks off. The other computer
    // has nothing to decide now.
    auto play = NetworkPlay::offline(NetworkPlay::Role::kHost);
    game.seats().seat(play->remoteSide(), play->remoteController());
    ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
    MovingBody* selected = app.mSelection->getBody();
    play->received(encoded(Message::decisionMessage(1, pick(15), 1)));
    // Decisions numbered out of order, and messages only the host sends.
    play->received(encoded(Message::decisionMessage(5, pick(15), 1)));
    play->received(encoded(Message::verdict(1)));
    play->received(encoded(Message::hello("1.0")));
    for (int tick = 0; tick < 30; ++tick)
        game.runFrame(17);
    EXPECT_EQ(play->figures().refused, 4u);
    EXPECT_EQ(play->figures().decisionsTaken, 0u);
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_EQ(app.mSelection->getBody(), selected);
    game.seats().seat(play->remoteSide(), nullptr);
}

TEST(MessageFuzzTest, AHostsMatchIsTakenOverOnlyWhenItIsAMatch)
{
    HeadlessGame game("ITA");
    const Bytes kickOff = MatchSnapshot::capture(Match::shown());
    ASSERT_FALSE(kickOff.empty());
    EXPECT_TRUE(MatchSnapshot::apply(Match::shown(), kickOff));
    EXPECT_EQ(MatchSnapshot::capture(Match::shown()), kickOff) << "taken over, then read back the same";

    // Cut, lengthened, or a count, a flag, a side or a number made one no
    // match can hold: refused, and the match stays as it was.
    const std::size_t firstFlag = 4 + 84;
    const Broken refused[] = {
        {"empty", {}},
        {"cut short", Bytes(kickOff.begin(), kickOff.end() - 1)},
        {"a byte too many", [&] { Bytes b = kickOff; b.push_back(0); return b; }()},
        {"another number of bodies", patched<std::int32_t>(kickOff, 0, 22)},
        {"a flag of 2", patched<std::uint8_t>(kickOff, firstFlag, 2)},
        {"a place of NaN", patched<float>(kickOff, 4, std::numeric_limits<float>::quiet_NaN())},
        {"a place far off", patched<float>(kickOff, 8, 1e9f)},
        {"a turn that is no turn", patched<float>(kickOff, 4 + 12, 3.0f)},
    };
    for (const Broken& c : refused)
    {
        EXPECT_FALSE(MatchSnapshot::apply(Match::shown(), c.bytes)) << c.name;
        EXPECT_EQ(MatchSnapshot::capture(Match::shown()), kickOff) << c.name;
    }

    // Random flips: whatever is taken over is a match the game can go on with.
    std::mt19937 random(13);
    for (int i = 0; i < 2000; ++i)
    {
        Bytes b = kickOff;
        for (int f = 0; f < 3; ++f)
            b[random() % b.size()] ^= std::uint8_t(1u << (random() % 8));
        if (MatchSnapshot::apply(Match::shown(), b))
        {
            EXPECT_EQ(MatchSnapshot::capture(Match::shown()).size(), kickOff.size());
        }
        ASSERT_TRUE(MatchSnapshot::apply(Match::shown(), kickOff));
    }
    for (int tick = 0; tick < 60; ++tick)
        game.runFrame(17);
}
