#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "net/wire/Define.h"

// A network record is a plain struct that lists its `Fields` in wire order. They travel little-endian, without tags or
// padding:
//
//     numbers, bool, enumerations     at their own width
//     a record                        in place
//     std::array                      every element; an array of arrays row by row
//     std::vector                     a 32-bit count and the elements, or as `Counted` or `ToTheEnd` says
//     std::string (UTF-8)             as one of the hints below says
//
//     field("szAccounts", szAccounts, CompactChars{32});
//     field("Frames", Frames, Counted<uint16_t>{"FrameCnt", 2000});
//     field("skillDataChange", skillDataChange, Masked{changeType, UserDataType_Skill});
//
// Any other kind of field does not compile.
namespace MKBasic::Net {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

/// Hint: exactly this many UTF-16 units, filled up with zeros.
struct FixedChars {
    size_t capacity;
};
/// Hint: UTF-16 units up to and including the first zero, and at most this many.
struct CompactChars {
    size_t capacity;
};
/// Hint: exactly this many bytes of text, filled up with zeros.
struct FixedBytes {
    size_t capacity;
};
/// Hint: bytes of text up to and including the first zero, and at most this many.
struct CompactBytes {
    size_t capacity;
};

/// Hint: a count of this type, then as many elements of a list or UTF-16 units of a text. Above the limit the record
/// is not written; a reader leaves this field and all later ones as they are, and still delivers the record.
template <class Count>
struct Counted {
    std::string_view countName;
    size_t limit;
};

/// Hint: the list has no count and takes as many whole elements as the body holds.
struct ToTheEnd {};

/// Hint: the field travels only when the mask, an earlier field, has the bit.
struct Masked {
    template <class Mask, class Bit>
    Masked(Mask nMask, Bit bit) : isPresent((static_cast<uint32_t>(nMask) & static_cast<uint32_t>(bit)) != 0) {}

    bool isPresent;
};

/// Hint: a number at the very end of a record, which travels only when it is not zero. A reader takes it only when the
/// body has bytes for it, and a peer that does not know it reads the record before it as ever.
struct Trailing {};

template <class T>
concept WireNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// True for a record of a family whose bodies reach their handlers however short they are, with the fields that they
/// lack left at zero. A family says so for its members, as `IsReadWhenShort<T> requires OneOf<T, ...>`.
template <class T>
inline constexpr bool IsReadWhenShort = false;

template <class T, class... Family>
concept OneOf = (std::same_as<T, Family> || ...);

/// The cursor that writing and reading share. After the first refusal every further field is passed over.
class MKPacketBase {
public:
    size_t Offset() const { return _offset; }
    bool IsRefused() const { return state == State::Refused; }

protected:
    enum class State { Coding, Stopped, Refused };

    explicit MKPacketBase(size_t size) : nSize(size) {}

    size_t Remaining() const { return nSize - _offset; }
    /// Moves on by `count` bytes, or refuses when there are fewer.
    bool Advance(size_t count);
    /// Logs a count that is too high.
    static bool IsWithin(size_t count, std::string_view countName, size_t limit);

    size_t nSize;
    size_t _offset = 0;
    State state = State::Coding;
};

/// The walker that appends fields to a buffer.
class PacketWriter : public MKPacketBase {
public:
    PacketWriter(Bytes& buffer, size_t limit) : MKPacketBase(limit), arrcData(buffer) {}

    template <class T, class... Hint>
    void operator()(std::string_view, const T& value, Hint... hint) {
        if (state == State::Coding) DataPacket(value, hint...);
    }

    template <WireNumber T>
    void DataPacket(T value) {
        Put(&value, sizeof value);
    }
    template <Engine::Record T>
    void DataPacket(const T& record) {
        const_cast<T&>(record).Fields(*this);
    }
    template <class T, size_t Size>
    void DataPacket(const std::array<T, Size>& array) {
        ArrayPacket<T>(array);
    }
    template <class T, class Count = uint32_t>
    void DataPacket(const std::vector<T>& list, Counted<Count> hint = {"count", UINT32_MAX}) {
        ListPacket<T>(list, hint);
    }
    template <class T>
    void DataPacket(const std::vector<T>& list, ToTheEnd) {
        ArrayPacket<T>(list);
    }
    template <class T>
    void DataPacket(const T& value, Masked mask) {
        if (mask.isPresent) DataPacket(value);
    }
    template <WireNumber T>
    void DataPacket(T value, Trailing) {
        if (value != T{}) DataPacket(value);
    }
    template <class Count>
    void DataPacket(const std::string& text, Counted<Count> hint) {
        ListPacket<char16_t>(Units(text, SIZE_MAX), hint);
    }
    void DataPacket(const std::string& text, FixedChars hint);
    void DataPacket(const std::string& text, FixedBytes hint);
    void DataPacket(const std::string& text, CompactChars hint) { StringPacket(text, hint.capacity); }
    void DataPacket(const std::string& text, CompactBytes hint) { AStringPacket(text, hint.capacity); }

private:
    template <class T>
    void ArrayPacket(std::span<const T> elements) {
        if constexpr (WireNumber<T>) {
            Put(elements.data(), elements.size_bytes());
        } else {
            for (const T& element : elements) DataPacket(element);
        }
    }

    template <class T, class Count>
    void ListPacket(std::span<const T> elements, Counted<Count> hint) {
        if (!IsWithin(elements.size(), hint.countName, hint.limit)) state = State::Refused;
        DataPacket(static_cast<Count>(elements.size()));
        ArrayPacket(elements);
    }

    void StringPacket(const std::string& text, size_t capacity);
    void AStringPacket(const std::string& text, size_t capacity);
    /// Up to the first zero, and never half of a surrogate pair.
    static std::u16string Units(const std::string& text, size_t capacity);
    void Put(const void* bytes, size_t count);

    Bytes& arrcData;
};

/// The walker that fills fields from a received body. Lists are appended to.
class PacketReader : public MKPacketBase {
public:
    explicit PacketReader(ByteView body) : MKPacketBase(body.size()), arrcData(body) {}

    template <class T, class... Hint>
    void operator()(std::string_view, T& value, Hint... hint) {
        if (state == State::Coding) DataPacketed(value, hint...);
    }

    template <WireNumber T>
    void DataPacketed(T& value) {
        if (Advance(sizeof value)) std::memcpy(&value, arrcData.data() + _offset - sizeof value, sizeof value);
    }
    void DataPacketed(bool& value) { value = Next<uint8_t>() != 0; }
    template <Engine::Record T>
    void DataPacketed(T& record) {
        record.Fields(*this);
    }
    template <class T, size_t Size>
    void DataPacketed(std::array<T, Size>& array) {
        for (T& element : array) DataPacketed(element);
    }
    template <class T, class Count = uint32_t>
    void DataPacketed(std::vector<T>& list, Counted<Count> hint = {"count", UINT32_MAX}) {
        ListPacketed(list, hint);
    }
    template <class T>
    void DataPacketed(std::vector<T>& list, ToTheEnd) {
        while (state == State::Coding && Remaining() > 0) {
            const size_t start = _offset;
            list.push_back(Next<T>());
            if (!IsRefused()) continue;
            list.pop_back();
            _offset = start;
            state = State::Stopped;
        }
    }
    template <class T>
    void DataPacketed(T& value, Masked mask) {
        if (mask.isPresent) DataPacketed(value);
    }
    template <WireNumber T>
    void DataPacketed(T& value, Trailing) {
        if (Remaining() >= sizeof value) DataPacketed(value);
    }
    template <class Count>
    void DataPacketed(std::string& text, Counted<Count> hint) {
        std::u16string units;
        ListPacketed(units, hint);
        text = TextOf(units);
    }
    void DataPacketed(std::string& text, FixedChars hint);
    void DataPacketed(std::string& text, FixedBytes hint);
    void DataPacketed(std::string& text, CompactChars hint) { text = StringPacketed(hint.capacity); }
    void DataPacketed(std::string& text, CompactBytes hint) { text = AStringPacketed(hint.capacity); }

    /// Logs a body that was not used up exactly. False when it was too short for the record.
    bool OnDeserialize(const std::type_info& record) const;

private:
    template <class T>
    T Next() {
        T value{};
        DataPacketed(value);
        return value;
    }

    /// Nothing is reserved on the peer's word: the list grows only by elements that are really there.
    template <class List, class Count>
    void ListPacketed(List& list, Counted<Count> hint) {
        const size_t count = Next<Count>();
        if (!IsWithin(count, hint.countName, hint.limit)) state = State::Stopped;
        for (size_t index = 0; index < count && state == State::Coding; ++index) {
            list.push_back(Next<typename List::value_type>());
        }
    }

    template <class Text>
    Text UnitsToZero(size_t capacity, std::string_view complaint);
    std::string StringPacketed(size_t capacity);
    std::string AStringPacketed(size_t capacity);
    static std::string TextOf(std::u16string_view units);

    ByteView arrcData;
};

/// Turns a record into the body of a message, and back.
class Packet {
public:
    /// None, and a line in the log, when the record has no bytes, exceeds `limit` or has a list above its own.
    template <Engine::Record T>
    static std::optional<Bytes> ByteArray(const T& record, size_t limit = Define::SOCKET_TCP_PACKET) {
        Bytes bytes;
        if (ToData(record, bytes, limit) && !bytes.empty()) return bytes;
        LogUnwritten();
        return std::nullopt;
    }

    /// None when the body is too short for the record. Bytes that are left over are only logged.
    template <Engine::Record T>
    static std::optional<T> Deserialize(ByteView body) {
        T record{};
        return FromData(record, body) ? std::optional(std::move(record)) : std::nullopt;
    }

    /// What the body holds, also when it is too short: the fields that it lacks stay at zero.
    template <Engine::Record T>
    static T Read(ByteView body) {
        T record{};
        FromData(record, body);
        return record;
    }

    /// Appends to `bytes`. False when the record is refused, and part of it may then have been appended.
    template <Engine::Record T>
    static bool ToData(const T& record, Bytes& bytes, size_t limit = Define::SOCKET_TCP_PACKET) {
        PacketWriter writer(bytes, limit);
        writer.DataPacket(record);
        return !writer.IsRefused();
    }

    /// Reads into a record that exists already.
    template <Engine::Record T>
    static bool FromData(T& record, ByteView body) {
        PacketReader reader(body);
        reader.DataPacketed(record);
        return reader.OnDeserialize(typeid(T));
    }

private:
    static void LogUnwritten();
};

}  // namespace MKBasic::Net
