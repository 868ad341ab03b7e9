/*
 * Scrambles outgoing messages, posts each to an address that ends in its id, and routes replies by
 * the id inside their body, not by the request that they answer. Id {2, 6} becomes 2 * 10000 + 6 =
 * 20006 in both places.
 */
#include "services/web/NetMgr.h"

#include "frame/log/XDebug.h"
#include "services/wire/WebScramble.h"

namespace MKBasic::Common {

void NetMgr::Send(MessageIDAttribute id, std::string bytes) const {
    WebScramble::ThroughSendMap(bytes);
    WebChannel::Send(UrlOf(id), std::move(bytes));
}

void NetMgr::Quest(MessageIDAttribute id, std::string bytes) {
    WebScramble::ThroughSendMap(bytes);
    webchannel.Send(UrlOf(id), std::move(bytes), {this, &NetMgr::OnReply});
}

void NetMgr::RegisterListener(MessageIDAttribute id, Listener listener) {
    // The lookup creates an empty entry for a new id, which is what marks the place as free.
    Listener& place = callBackLiseners[id.Number()];
    if (!place) {
        place = std::move(listener);
        return;
    }
    XDebug::LogErrorFormat(LogChannel::Messages, "web message {}/{} has a listener already", id.main, id.sub);
}

void NetMgr::Clear() {
    webchannel.Clear();
    callBackLiseners.clear();
}

void NetMgr::OnReply(const std::string& error, const std::string& body) {
    if (!error.empty()) return ErrorCall(error);
    const std::optional<WebReply> reply = WebReply::FromBody(body);
    // Replies too short for an id, or without a listener, are dropped silently.
    if (!reply || !callBackLiseners.contains(reply->id)) return;
    // A copy, since the listener may take itself off.
    Listener(callBackLiseners.at(reply->id))(reply->payload);
}

}  // namespace MKBasic::Common
