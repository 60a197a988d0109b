/*
 * Encodes a Message into bytes and decodes bytes from the network back into one. Writer appends
 * little-endian integers, float bits, length-prefixed text and byte blocks. Reader takes them back
 * in the same order and fails as soon as a value would run past the end. encode and decode each
 * switch on the type and must list the same fields in the same order for every type. decode also
 * refuses leftover bytes, unprintable version text, shot 0 and decisions out of range, so a caller
 * gets either a whole valid Message or a reason.
 */
#include "net/Message.h"

#include <cmath>
#include <cstring>

namespace
{
// Writes little-endian values one after another.
class Writer
{
public:
    void u8(std::uint8_t v) { mBytes.push_back(v); }
    void u16(std::uint16_t v) { unsigned_(v, 2); }
    void u32(std::uint32_t v) { unsigned_(v, 4); }
    void u64(std::uint64_t v) { unsigned_(v, 8); }
    // The float's bit pattern goes out as a 32-bit integer, so NaN and infinity pass through
    // unchanged; on the receiving side decisionFits refuses them.
    void f32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    // A one-byte length, then the letters. hello cuts the version to kMostVersionLength first,
    // which keeps the length within one byte.
    void text(const std::string& s)
    {
        u8(std::uint8_t(s.size()));
        mBytes.insert(mBytes.end(), s.begin(), s.end());
    }
    // A two-byte length, then the bytes; decode accepts at most kMostSnapshotBytes of them.
    void bytes(const std::vector<std::uint8_t>& b)
    {
        u16(std::uint16_t(b.size()));
        mBytes.insert(mBytes.end(), b.begin(), b.end());
    }
    std::vector<std::uint8_t> take() { return std::move(mBytes); }

private:
    // Lowest byte first: the 16-bit value 0x0102 goes out as 02, then 01.
    void unsigned_(std::uint64_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            mBytes.push_back(std::uint8_t(v >> (8 * i)));
    }
    std::vector<std::uint8_t> mBytes;
};

// Reads them back; any read past the end fails the whole message.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}

    // An unsigned value of T's size.
    template <class T> bool u(T& v)
    {
        // Reads sizeof(T) bytes into a 64-bit value and narrows it; for a uint16_t that is two
        // bytes.
        std::uint64_t w;
        if (!unsigned_(w, sizeof(T)))
            return false;
        v = T(w);
        return true;
    }
    bool f32(float& v)
    {
        std::uint32_t bits;
        if (!u(bits))
            return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    bool text(std::string& s, std::size_t most)
    {
        std::uint8_t length;
        // The length is checked against the caller's bound and against the bytes left before
        // anything is copied.
        if (!u(length) || length > most || length > left())
            return false;
        s.assign(reinterpret_cast<const char*>(mData + mAt), length);
        mAt += length;
        return true;
    }
    bool bytes(std::vector<std::uint8_t>& b, std::size_t most)
    {
        std::uint16_t length;
        if (!u(length) || length > most || length > left())
            return false;
        b.assign(mData + mAt, mData + mAt + length);
        mAt += length;
        return true;
    }
    bool atEnd() const { return mAt == mSize; }

private:
    std::size_t left() const { return mSize - mAt; }
    // left() cannot wrap below zero, because mAt only grows by counts already checked against it.
    bool unsigned_(std::uint64_t& v, std::size_t count)
    {
        if (left() < count)
            return false;
        v = 0;
        for (std::size_t i = 0; i < count; ++i)
            v |= std::uint64_t(mData[mAt + i]) << (8 * i);
        mAt += count;
        return true;
    }
    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mAt = 0;
};

// Plain ASCII from space to tilde; an empty string passes.
bool printable(const std::string& s)
{
    for (char c : s)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// The values each kind of decision carries must be finite and within what
// the match could ever make of them.
constexpr float kMostValue = 1000.0f;

// A pick must name a body from 0 to kBodies - 1, and every other kind must carry -1. Values are
// checked first, so a decision with both faults reports the value.
bool decisionFits(const Decision& d, std::string& why)
{
    for (float v : d.values)
        if (!std::isfinite(v) || std::fabs(v) > kMostValue)
        {
            why = "a decision's value out of range";
            return false;
        }
    if (d.kind == Decision::Kind::kPick && (d.body < 0 || d.body >= Message::kBodies))
    {
        why = "a pick of no body of the match";
        return false;
    }
    if (d.kind != Decision::Kind::kPick && d.body != -1)
    {
        why = "a body named by a decision that names none";
        return false;
    }
    return true;
}
} // namespace

// The type byte comes first, then that type's fields; kRematch and kBye are the type byte alone. A
// snapshot message is 1 + 4 + 2 + at most 4096 = 4103 bytes, within kMostBytes of 4104.
std::vector<std::uint8_t> Message::encode() const
{
    Writer w;
    w.u8(std::uint8_t(type));
    switch (type)
    {
    case Type::kHello:
        w.u16(protocol);
        w.text(version);
        break;
    case Type::kWelcome:
        w.u16(protocol);
        w.text(version);
        w.u8(goals);
        break;
    case Type::kRefuse:
        w.u8(std::uint8_t(refusal));
        w.u16(protocol);
        w.text(version);
        break;
    case Type::kDecision:
        w.u32(serial);
        w.u8(std::uint8_t(decision.kind));
        // A body of -1 goes out as the byte 0xFF, and decode turns it back into -1 through
        // std::int8_t.
        w.u8(std::uint8_t(std::int8_t(decision.body)));
        w.u8(decision.yes ? 1 : 0);
        for (float v : decision.values)
            w.f32(v);
        w.u64(takenAt);
        break;
    case Type::kShotHash:
        w.u32(shot);
        w.u64(hash);
        break;
    case Type::kVerdict:
        w.u32(shot);
        break;
    case Type::kSnapshot:
        w.u32(shot);
        w.bytes(snapshot);
        break;
    case Type::kRematch:
    case Type::kBye:
        break;
    }
    return w.take();
}

std::optional<Message> Message::decode(const std::uint8_t* data, std::size_t size,
                                       std::string& why)
{
    // Sizes are checked before any read: nothing empty and nothing over kMostBytes.
    if (!data || size == 0)
    {
        why = "an empty message";
        return std::nullopt;
    }
    if (size > kMostBytes)
    {
        why = "a message over " + std::to_string(kMostBytes) + " bytes";
        return std::nullopt;
    }
    Reader r(data, size);
    std::uint8_t type = 0;
    // Cannot run out here, since size is at least 1.
    r.u(type);
    if (type < kFirstType || type > kLastType)
    {
        why = "a message of unknown type " + std::to_string(type);
        return std::nullopt;
    }
    Message m;
    m.type = Type(type);
    // Stays true for types without fields. Each case turns it false on the first value that runs
    // out.
    bool read = true;
    switch (m.type)
    {
    case Type::kHello:
        read = r.u(m.protocol) && r.text(m.version, kMostVersionLength);
        break;
    case Type::kWelcome:
        read = r.u(m.protocol) && r.text(m.version, kMostVersionLength) && r.u(m.goals);
        if (read && (m.goals < 1 || m.goals > kMostGoals))
        {
            why = "a match to no sensible number of goals";
            return std::nullopt;
        }
        break;
    case Type::kRefuse:
    {
        std::uint8_t refusal = 0;
        read = r.u(refusal) && r.u(m.protocol) && r.text(m.version, kMostVersionLength);
        // Only the two known reasons are accepted, and this is checked only after a whole read.
        if (read && refusal != std::uint8_t(Refusal::kVersion) &&
            refusal != std::uint8_t(Refusal::kBusy))
        {
            why = "a refusal of unknown reason";
            return std::nullopt;
        }
        m.refusal = Refusal(refusal);
        break;
    }
    case Type::kDecision:
    {
        std::uint8_t kind = 0, body = 0, yes = 0;
        read = r.u(m.serial) && r.u(kind) && r.u(body) && r.u(yes);
        for (float& v : m.decision.values)
            read = read && r.f32(v);
        read = read && r.u(m.takenAt);
        // A short read breaks out here and is reported below as cut short, before any field is
        // checked.
        if (!read)
            break;
        if (kind < Decision::kFirstKind || kind > Decision::kLastKind)
        {
            why = "a decision of unknown kind " + std::to_string(kind);
            return std::nullopt;
        }
        // Serial numbers start at 1, so 0 is refused, as is an answer byte other than 0 or 1.
        if (yes > 1 || m.serial == 0)
        {
            why = "a decision with a broken answer or number";
            return std::nullopt;
        }
        m.decision.kind = Decision::Kind(kind);
        m.decision.body = std::int8_t(body);
        m.decision.yes = yes == 1;
        if (!decisionFits(m.decision, why))
            return std::nullopt;
        break;
    }
    case Type::kShotHash:
        read = r.u(m.shot) && r.u(m.hash);
        break;
    case Type::kVerdict:
        read = r.u(m.shot);
        break;
    case Type::kSnapshot:
        read = r.u(m.shot) && r.bytes(m.snapshot, kMostSnapshotBytes);
        break;
    case Type::kRematch:
    case Type::kBye:
        break;
    }
    if (!read)
    {
        why = "a message cut short";
        return std::nullopt;
    }
    // Bytes after the last field are refused, not ignored.
    if (!r.atEnd())
    {
        why = "a message with bytes left over";
        return std::nullopt;
    }
    // Checked for every type. Types without a version keep it empty, and empty text passes.
    if (!printable(m.version))
    {
        why = "a version that is not plain text";
        return std::nullopt;
    }
    if ((m.type == Type::kShotHash || m.type == Type::kVerdict || m.type == Type::kSnapshot) &&
        m.shot == 0)
    {
        why = "a shot numbered 0";
        return std::nullopt;
    }
    return m;
}

Message Message::of(Type type)
{
    Message m;
    m.type = type;
    return m;
}

Message Message::hello(const std::string& version)
{
    Message m = of(Type::kHello);
    // Cut to kMostVersionLength, because the peer's decode refuses longer text.
    m.version = version.substr(0, kMostVersionLength);
    return m;
}

Message Message::welcome(const std::string& version, int goals)
{
    // welcome and refuse start from hello to share its cut version, then change the type.
    Message m = hello(version);
    m.type = Type::kWelcome;
    m.goals = std::uint8_t(goals);
    return m;
}

Message Message::refuse(Refusal refusal, const std::string& version)
{
    Message m = hello(version);
    m.type = Type::kRefuse;
    m.refusal = refusal;
    return m;
}

Message Message::decisionMessage(std::uint32_t serial, const Decision& d, std::uint64_t takenAt)
{
    Message m = of(Type::kDecision);
    m.serial = serial;
    m.decision = d;
    m.takenAt = takenAt;
    return m;
}

Message Message::shotHash(std::uint32_t shot, std::uint64_t hash)
{
    Message m = of(Type::kShotHash);
    m.shot = shot;
    m.hash = hash;
    return m;
}

Message Message::verdict(std::uint32_t shot)
{
    Message m = of(Type::kVerdict);
    m.shot = shot;
    return m;
}

// The bytes are moved in. A peer's decode refuses the message if they exceed kMostSnapshotBytes.
Message Message::snapshotMessage(std::uint32_t shot, std::vector<std::uint8_t> bytes)
{
    Message m = of(Type::kSnapshot);
    m.shot = shot;
    m.snapshot = std::move(bytes);
    return m;
}
