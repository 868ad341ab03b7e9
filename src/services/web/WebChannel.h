#pragma once

#include <list>

#include "engine/Engine.h"
#include "engine/platform/WebRequest.h"

namespace MKBasic::Common {

/// Every web request of the game starts here. Offline it fails at once, and nothing is sent.
WebRequest StartWebRequest(WebRequest::Options options);

/// The web requests whose answers are awaited.
class WebChannel {
public:
    /// With the error, which is empty for success, and the reply's bytes.
    using Answer = Callback<const std::string&, const std::string&>;

    /// Nobody learns how it went.
    static void Send(std::string url, std::string data);
    void Send(std::string url, std::string data, Answer callback);
    void Get(std::string url, Answer callback);

    bool IsWaiting() const { return !ssPool.empty(); }
    /// Answers the requests that have finished, in the order in which they were sent.
    void OnUpdate();
    /// Aborts them all.
    void Clear() { ssPool.clear(); }

private:
    struct SendStruct {
        WebRequest request;
        Answer callback;
    };

    std::list<SendStruct> ssPool;
};

}  // namespace MKBasic::Common
