#pragma once

#include <map>

#include "services/web/WebChannel.h"
#include "services/wire/JsonMessage.h"

namespace MKBasic::Common {

/// The web channel: it posts scrambled JSON messages under their ids, and hands each reply to the one listener of the
/// id that the reply names. A request that fails is heard of only by the error listeners.
class NetMgr : public Object {
public:
    /// With the reply's payload, which may be empty.
    using Listener = Callback<const std::string&>;
    using ErrorListener = Callback<const std::string&>;

    explicit NetMgr(std::string baseUrl) : url(std::move(baseUrl)) {}

    /// Expects no answer.
    void Send(MessageIDAttribute id, std::string bytes) const;
    template <IMessage Message>
    void Send(const Message& message) const {
        Send(Message::Id, JsonMessage::Serialize(message));
    }

    void Quest(MessageIDAttribute id, std::string bytes);
    template <IMessage Message>
    void Quest(const Message& message) {
        Quest(Message::Id, JsonMessage::Serialize(message));
    }

    /// An id that has a listener keeps it.
    void RegisterListener(MessageIDAttribute id, Listener listener);
    /// For the replies that hold such a record. The others are dropped.
    template <class Owner, IMessage Reply>
    void RegisterListener(Owner* owner, void (Owner::*handler)(const Reply&)) {
        const auto read = [owner, handler](const std::string& payload) {
            if (const std::optional<Reply> reply = JsonMessage::Deserialize<Reply>(payload)) (owner->*handler)(*reply);
        };
        RegisterListener(Reply::Id, {owner, read});
    }
    void UnRegisterListener(MessageIDAttribute id) { callBackLiseners.erase(id.Number()); }

    void ResisterErrorListener(ErrorListener listener) { ErrorCall.Add(std::move(listener)); }
    void UnResisterErrorListener(const ErrorListener& listener) { ErrorCall.Remove(listener); }

    bool IsWaiting() const { return webchannel.IsWaiting(); }
    void OnUpdate() { webchannel.OnUpdate(); }
    /// Aborts what is pending, and forgets the listeners.
    void Clear();

private:
    std::string UrlOf(MessageIDAttribute id) const { return url + std::to_string(id.Number()); }
    void OnReply(const std::string& error, const std::string& body);

    std::map<uint32_t, Listener> callBackLiseners;
    Event<const std::string&> ErrorCall;
    WebChannel webchannel;
    std::string url;
};

}  // namespace MKBasic::Common
