/*
 * Checks the wire format from frames down to single fields. Framing sends bodies through
 * PacketParser into one buffer and feeds raw bytes into another, so both directions are compared
 * with written-out bytes. The Records tests do the same for Packet, which walks a record through
 * its Fields method, and cover masks, counted lists, text layouts and input that is too short or
 * too large.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Failure.h"
#include "net/wire/MessagePacker.h"
#include "net/wire/Packet.h"
#include "net/wire/PacketParser.h"

namespace {

using namespace MKBasic::Net;

struct Framing : testing::Test {
    Bytes Framed(Bytes body) {
        parser.SendHandle(body);
        Bytes wire;
        toSend.Read(wire, toSend.Length());
        return wire;
    }

    // Adds the bytes to what earlier calls left behind and takes out bodies until the parser has
    // none to give. An unfinished frame stays in the buffer, so it can arrive over several calls.
    std::vector<Bytes> Feed(ByteView bytes) {
        received.Write(bytes);
        std::vector<Bytes> bodies;
        while (parser.RecvHandle()) {
            const ByteView body = parser.GetPacket();
            bodies.emplace_back(body.begin(), body.end());
        }
        return bodies;
    }

    CircularBuffer received, toSend;
    Bytes frame;
    // Declared last because members are built in order and the parser is bound to the three
    // buffers above.
    PacketParser parser{received, toSend, frame, ByteMaps()};
};

TEST_F(Framing, FramesAreTheBytesThatAPeerExpects) {
    // 167 * 0x61 + 13 is 0x3F54, and each next letter adds 0xA7.
    EXPECT_EQ(Framed({'a', 'b', 'c'}), (Bytes{1, 0xDA, 7, 0, 0x54, 0xFB, 0xA2}));
    EXPECT_EQ(Framed({}), (Bytes{1, 0, 4, 0}));

    MessagePacker packer;
    const auto body = packer.SerializeTo({.mainId = 10001, .subId = 0x10002, .nTime = 3, .nIndex = 260, .data = {9}});
    // 10001 is 0x2711 and goes low byte first; of subId 0x10002 only the lower 16 bits travel; 260
    // becomes 4, 1, 0, 0. The header takes 12 bytes, so 11 cannot hold one.
    EXPECT_THAT(Bytes(body.begin(), body.end()), testing::ElementsAre(0x11, 0x27, 2, 0, 3, 0, 0, 0, 4, 1, 0, 0, 9));
    EXPECT_THROW(MessagePacker::DeserializeFrom(body.first(11)), Engine::Failure);
}

TEST_F(Framing, TheLargestBodyCrossesChunksAndComesBackByteByByte) {
    // With the header's 4 bytes this makes 65535, the most that a 16-bit size can say.
    Bytes body(65531);
    // The second term makes bytes that lie 256 apart differ, so a chunk put in the wrong place
    // would be noticed.
    for (size_t index = 0; index < body.size(); ++index) body[index] = static_cast<uint8_t>(index * 7 + index / 256);
    const Bytes wire = Framed(body);
    ASSERT_EQ(wire.size(), 65535);
    for (size_t index = 0; index + 1 < wire.size(); ++index) ASSERT_TRUE(Feed({&wire[index], 1}).empty());
    EXPECT_THAT(Feed({&wire.back(), 1}), testing::ElementsAre(body));

    EXPECT_THROW(Framed(Bytes(65532)), Engine::Failure);
    EXPECT_EQ(toSend.Length(), 0);
}

TEST_F(Framing, AFailedCheckDropsOneFrameAndAnImpossibleSizeFails) {
    const Bytes wire{1, 0xDA, 7, 0, 0x54, 0xFB, 0xA2, /* wrong check */ 1, 1, 4, 0, /* plain */ 0, 99, 5, 0, 'z'};
    // The frame with the wrong check ends this call's loop, but only that frame is lost: the next
    // call, with nothing new, finds the plain one. A plain frame's check, here 99, is not looked
    // at.
    EXPECT_THAT(Feed(wire), testing::ElementsAre(Bytes{'a', 'b', 'c'}));
    EXPECT_THAT(Feed({}), testing::ElementsAre(Bytes{'z'}));
    // A size of 3 is smaller than the header itself.
    EXPECT_THROW(Feed(Bytes{1, 0, 3, 0}), Engine::Failure);
    // An even factor maps two bytes to one, as 0 and 128 do with 166, so the map could not be
    // undone.
    EXPECT_THROW(ByteMaps(166, 13), Engine::Failure);
}

enum class Side : uint16_t { Left, Right };

struct Point {
    int16_t x = 0;

    void Fields(auto& field) { field("x", x); }
    bool operator==(const Point&) const = default;
};

struct Sample {
    uint32_t mask = 0;
    bool flag = false;
    Side side{};
    float share = 0;
    std::array<std::array<uint8_t, 3>, 2> grid{};
    Point second, first;
    std::vector<Point> points;
    std::vector<uint8_t> few;
    int64_t last = 0;

    void Fields(auto& field) {
        field("mask", mask);
        field("flag", flag);
        field("side", side);
        field("share", share);
        field("grid", grid);
        // With a mask of 1 only first travels; second is left out and keeps its default.
        field("second", second, Masked{mask, 2});
        field("first", first, Masked{mask, 1});
        field("points", points);
        field("few", few, Counted<uint16_t>{"count", 2});
        field("last", last);
    }
    bool operator==(const Sample&) const = default;
};

const Sample sample{1, true, Side::Right, 1, {{{1, 2, 3}, {4, 5, 6}}}, {}, {-2}, {{7}}, {8, 9}, -1};
const Bytes sampleBytes{1, 0, 0, 0, 1, 1, 0, 0, 0, 0x80, 0x3F, 1,   2,   3,   4,   5,   6,   0xFE, 0xFF,
                        1, 0, 0, 0, 7, 0, 2, 0, 8, 9,    255,  255, 255, 255, 255, 255, 255, 255};

TEST(Records, FieldsTravelInOrderWithoutPadding) {
    EXPECT_EQ(Packet::ByteArray(sample), sampleBytes);

    Bytes body = sampleBytes;
    body[4] = 2;
    body.push_back(0);
    EXPECT_EQ(Packet::Deserialize<Sample>(body), sample) << "any byte but 0 is true, and a longer body is accepted";
}

TEST(Records, ARecordIsNeverReadOrWrittenPastItsBounds) {
    for (size_t size = 0; size < sampleBytes.size(); ++size) {
        EXPECT_FALSE(Packet::Deserialize<Sample>(ByteView(sampleBytes).first(size))) << size;
    }
    Bytes body = sampleBytes;
    // The highest byte of the count of points, which takes places 19 to 22.
    body[22] = 0xFF;
    EXPECT_FALSE(Packet::Deserialize<Sample>(body)) << "a list that claims four thousand million elements";

    body = sampleBytes;
    // The count of few, whose limit is 2. Reading stops there without failing: earlier fields are
    // kept, and few and last stay at their defaults.
    body[25] = 3;
    Sample stopped = sample;
    stopped.few.clear();
    stopped.last = 0;
    EXPECT_EQ(Packet::Deserialize<Sample>(body), stopped);

    EXPECT_FALSE(Packet::ByteArray(Sample{.few = {1, 2, 3}}));
    // The points alone fill the packet limit, so the other fields no longer fit.
    EXPECT_FALSE(Packet::ByteArray(Sample{.points = std::vector<Point>(Define::SOCKET_TCP_PACKET / 2)}));
}

template <auto Hint>
struct Text {
    std::string text;
    uint8_t after = 7;

    void Fields(auto& field) {
        field("text", text, Hint);
        field("after", after);
    }
};

template <auto Hint>
void ExpectText(const std::string& text, const Bytes& bytes, const std::string& readBack) {
    EXPECT_EQ(Packet::ByteArray(Text<Hint>{text}), bytes) << text;
    // Starts at 0, so that a 7 can only have come from the bytes, read just behind the text.
    Text<Hint> record{.after = 0};
    EXPECT_TRUE(Packet::FromData(record, bytes));
    EXPECT_EQ(record.text, readBack);
    EXPECT_EQ(record.after, 7) << text;
}

TEST(Records, TextsKeepToTheirArrays) {
    // Fixed arrays are padded with zeros and compact ones end after a terminator, which is left
    // out when the text fills the array. The ball takes two 16-bit units and only one is free
    // after the a, so it is dropped whole and not cut in half.
    ExpectText<FixedChars{3}>("踢", {0x22, 0x8E, 0, 0, 0, 0, 7}, "踢");
    ExpectText<FixedChars{2}>("abc", {'a', 0, 'b', 0, 7}, "ab");
    ExpectText<FixedChars{2}>("a🏐", {'a', 0, 0, 0, 7}, "a");
    ExpectText<CompactChars{32}>("", {0, 0, 7}, "");
    ExpectText<CompactChars{3}>("ab", {'a', 0, 'b', 0, 0, 0, 7}, "ab");
    ExpectText<CompactChars{2}>("abc", {'a', 0, 'b', 0, 7}, "ab");
    ExpectText<FixedBytes{3}>("a", {'a', 0, 0, 7}, "a");
    ExpectText<CompactBytes{9}>("a", {'a', 0, 7}, "a");
    ExpectText<CompactBytes{2}>("abc", {'a', 'b', 7}, "ab");
}

}  // namespace
