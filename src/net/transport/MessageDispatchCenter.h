#pragma once

#include <map>

#include "engine/core/Event.h"
#include "net/transport/NetTypes.h"
#include "net/wire/MPInfo.h"
#include "net/wire/Packet.h"

namespace MKBasic::Net {

/// What receives one kind of message, written `{this, &GameRoom::OnUserStatus}`. The method takes the payload, nothing,
/// or the record that the payload holds; it is then not called for a payload that is too short, unless the record is
/// one that `IsReadWhenShort`.
class MessageHandler : public Engine::Callback<ByteView> {
public:
    using Callback::Callback;

    template <class Owner, class Base, Engine::Record T>
    MessageHandler(Owner* owner, void (Base::*method)(const T&))
        : Callback(owner, [owner, method](ByteView payload) {
              if constexpr (IsReadWhenShort<T>) {
                  (owner->*method)(Packet::Read<T>(payload));
              } else if (const std::optional<T> record = Packet::Deserialize<T>(payload)) {
                  (owner->*method)(*record);
              }
          }) {}
};

/// Where a transport delivers its messages. Main thread only.
class IMessageDispatch {
public:
    virtual ~IMessageDispatch() = default;

    /// A message has one handler: a second one replaces the first.
    virtual void RegisterRequest(int mainId, int subId, enSocketType socket, MessageHandler handler) = 0;
    /// Leaves a handler of another owner in place.
    virtual void UnRegisterRequest(int mainId, int subId, enSocketType socket, const Engine::Object* owner) = 0;
    virtual void MessageDispatch(const MPInfo& message, enSocketType socket) = 0;
    virtual void Clear() = 0;
};

class MessageDispatchCenter final : public IMessageDispatch {
public:
    void RegisterRequest(int mainId, int subId, enSocketType socket, MessageHandler handler) override;
    void UnRegisterRequest(int mainId, int subId, enSocketType socket, const Engine::Object* owner) override;
    void MessageDispatch(const MPInfo& message, enSocketType socket) override;
    void Clear() override { m_dirRequest_PacketBase.clear(); }

    void UnRegisterAllOf(const Engine::Object* owner);
    /// When the last dispatched message was received, in seconds since 1970.
    uint64_t LastPacketTimestamp() const { return _lastPacketTimestamp; }

private:
    using Key = std::pair<enSocketType, int64_t>;

    static constexpr int64_t MAIN_ID_MULT = 100000;
    static Key KeyOf(int mainId, int subId, enSocketType socket) { return {socket, mainId * MAIN_ID_MULT + subId}; }

    std::map<Key, MessageHandler> m_dirRequest_PacketBase;
    uint64_t _lastPacketTimestamp = 0;
};

}  // namespace MKBasic::Net
