/*
 * Starts web requests and keeps those with a call-back in a pool until they are done. `OnUpdate`
 * has to be called regularly, since call-backs are run only from there.
 */
#include "services/web/WebChannel.h"

#include "frame/entry/TNMain.h"

namespace MKBasic::Common {
namespace {

constexpr int SendSeconds = 30;
constexpr int QuestSeconds = 15;
constexpr int GetSeconds = 600;

}  // namespace

WebRequest StartWebRequest(WebRequest::Options options) {
    if (!Tonnel::Main::TNMain::isOnlineGame) return WebRequest::Refused("The game is offline");
    return WebRequest(std::move(options));
}

void WebChannel::Send(std::string url, std::string data) {
    // A detached request never enters the pool, so `IsWaiting` does not count it and `Clear` does
    // not reach it.
    StartWebRequest({std::move(url), std::move(data), SendSeconds}).Detach();
}

void WebChannel::Send(std::string url, std::string data, Answer callback) {
    ssPool.push_back({StartWebRequest({std::move(url), std::move(data), QuestSeconds}), std::move(callback)});
}

void WebChannel::Get(std::string url, Answer callback) {
    ssPool.push_back({StartWebRequest({.url = std::move(url), .timeoutSeconds = GetSeconds}), std::move(callback)});
}

// The pool is searched afresh each time, because a call-back may send or clear.
void WebChannel::OnUpdate() {
    // The pool's size at the start bounds the passes, so call-backs that send again cannot keep
    // this loop running.
    for (size_t left = ssPool.size(); left > 0; --left) {
        const auto done = std::ranges::find_if(ssPool, &WebRequest::IsDone, &SendStruct::request);
        if (done == ssPool.end()) return;
        // Moved out and erased before the call, so that a call-back which clears the pool does not
        // destroy the request whose error and reply it is reading.
        const SendStruct sent = std::move(*done);
        ssPool.erase(done);
        const std::string& error = sent.request.Error();
        Guarded([&] { sent.callback(error, error.empty() ? sent.request.Reply() : ""); });
    }
}

}  // namespace MKBasic::Common
