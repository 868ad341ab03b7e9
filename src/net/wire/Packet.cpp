/*
 * Does the bounds check and the text coding for records. Writer and reader both move through
 * Advance, so after a refusal later numbers and texts have no effect. Texts are UTF-8 in memory;
 * wide ones cross as UTF-16 units and narrow ones as their bytes, cut at the first zero.
 * OnDeserialize gives the verdict once the fields are walked.
 */
#include "net/wire/Packet.h"

#include "engine/core/Strings.h"
#include "frame/log/XDebug.h"

namespace MKBasic::Net {
namespace {

constexpr std::string_view UnendedBytes = "AStringPacketed发现字符串无结尾字符";

template <class Text>
Text BeforeZero(Text text) {
    return text.substr(0, text.find(typename Text::value_type{}));
}

bool IsLeadingSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

}  // namespace

bool MKPacketBase::Advance(size_t count) {
    if (state != State::Coding) return false;
    // Compared with what remains, not added to the offset, so a huge count cannot overflow and the
    // offset never passes nSize.
    if (count > Remaining()) {
        state = State::Refused;
        return false;
    }
    _offset += count;
    return true;
}

bool MKPacketBase::IsWithin(size_t count, std::string_view countName, size_t limit) {
    if (count > limit) XDebug::LogErrorFormat(LogChannel::Messages, "{}: {} is above {}", countName, count, limit);
    return count <= limit;
}

void PacketWriter::DataPacket(const std::string& text, FixedChars hint) {
    std::u16string units = Units(text, hint.capacity);
    units.resize(hint.capacity);
    ArrayPacket<char16_t>(units);
}

void PacketWriter::DataPacket(const std::string& text, FixedBytes hint) {
    std::string bytes = BeforeZero(text);
    bytes.resize(hint.capacity);
    ArrayPacket<char>(bytes);
}

void PacketWriter::StringPacket(const std::string& text, size_t capacity) {
    std::u16string units = Units(text, capacity);
    if (units.size() == capacity) XDebug::LogError("StringPacket发现字符串无结尾字符", LogChannel::Messages);
    // With a capacity of 4, "abc" goes out as three units and a zero, "abcd" as four units and no
    // zero.
    units.resize(std::min(units.size() + 1, capacity));
    ArrayPacket<char16_t>(units);
}

void PacketWriter::AStringPacket(const std::string& text, size_t capacity) {
    std::string bytes = BeforeZero(text);
    if (bytes.size() >= capacity) XDebug::LogError(UnendedBytes, LogChannel::Messages);
    bytes.resize(std::min(bytes.size() + 1, capacity));
    ArrayPacket<char>(bytes);
}

std::u16string PacketWriter::Units(const std::string& text, size_t capacity) {
    std::u16string units = BeforeZero(Engine::ToUtf16(text)).substr(0, capacity);
    // The cut can split a pair: with a capacity of 2, "a" and an emoji make three units, and the
    // lone leading half is dropped, leaving "a".
    if (!units.empty() && IsLeadingSurrogate(units.back())) units.pop_back();
    return units;
}

void PacketWriter::Put(const void* bytes, size_t count) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    if (Advance(count)) arrcData.insert(arrcData.end(), first, first + count);
}

void PacketReader::DataPacketed(std::string& text, FixedChars hint) {
    std::u16string units(hint.capacity, 0);
    // A read past the end leaves its unit at zero, so a short body yields the text that did
    // arrive, with the reader refused.
    for (char16_t& unit : units) DataPacketed(unit);
    text = TextOf(units);
}

void PacketReader::DataPacketed(std::string& text, FixedBytes hint) {
    std::string bytes(hint.capacity, 0);
    for (char& byte : bytes) DataPacketed(byte);
    text = BeforeZero(bytes);
}

template <class Text>
Text PacketReader::UnitsToZero(size_t capacity, std::string_view complaint) {
    Text units;
    while (units.size() < capacity) {
        const auto unit = Next<typename Text::value_type>();
        // Next also gives 0 once the reader is refused, which ends the loop on a short body
        // without the complaint.
        if (unit == 0) return units;
        units.push_back(unit);
    }
    XDebug::LogError(complaint, LogChannel::Messages);
    return units;
}

std::string PacketReader::StringPacketed(size_t capacity) {
    return TextOf(UnitsToZero<std::u16string>(capacity, "StringPacketed发现字符串无结尾字符"));
}

std::string PacketReader::AStringPacketed(size_t capacity) {
    return UnitsToZero<std::string>(capacity, UnendedBytes);
}

std::string PacketReader::TextOf(std::u16string_view units) {
    return Engine::ToUtf8(BeforeZero(units));
}

bool PacketReader::OnDeserialize(const std::type_info& record) const {
    // A list above its limit only stops the reader: the leftover bytes are logged here, but the
    // record still counts as read.
    if ((IsRefused() || Remaining() > 0) && XDebug::Active(LogChannel::Messages)) {
        XDebug::LogErrorFormat(LogChannel::Messages, "解包出错:{0}（长度不对应）:{1}|{2}", Engine::ReadableName(record),
                               nSize, _offset);
    }
    return !IsRefused();
}

void Packet::LogUnwritten() {
    XDebug::LogError("data erro", LogChannel::Errors);
}

}  // namespace MKBasic::Net
