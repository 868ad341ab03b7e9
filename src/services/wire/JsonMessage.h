#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/Json.h"

namespace MKBasic::Common {

/// The id of a kind of web message. A request and its reply have the same.
struct MessageIDAttribute {
    static constexpr uint32_t MAINNUM = 10000;

    constexpr uint32_t Number() const { return main * MAINNUM + sub; }

    uint32_t main = 0;
    uint32_t sub = 0;
};

/// A record of the web channel: it has `Fields`, and its id as `static constexpr MessageIDAttribute Id`.
template <class T>
concept IMessage = Engine::Record<T> && std::is_same_v<decltype(T::Id), const MessageIDAttribute>;

namespace JsonMessage {

template <Engine::Record T>
std::string Serialize(const T& record) {
    return Engine::ToJson(record).ToText();
}

/// Nothing for bytes that are absent, or are no such record.
template <Engine::Record T>
std::optional<T> Deserialize(std::string_view bytes) {
    try {
        const Engine::Json json = Engine::Json::Parse(bytes);
        if (!std::holds_alternative<Engine::Json::Members>(json.value)) return std::nullopt;
        T record;
        Engine::FromJson(json, record);
        return record;
    } catch (const Engine::Failure&) {
        return std::nullopt;
    }
}

}  // namespace JsonMessage

/// What a reply's body holds once it is unscrambled: the id in four bytes, lowest first, and then the payload.
struct WebReply {
    /// Nothing for a body that is too short to hold an id.
    static std::optional<WebReply> FromBody(std::string body);
    std::string ToBody() const;

    uint32_t id = 0;
    std::string payload;
};

}  // namespace MKBasic::Common
