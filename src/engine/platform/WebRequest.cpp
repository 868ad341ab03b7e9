/*
 * Runs HTTP transfers on one libcurl multi handle that the requests of a run share. The
 * constructor sets up a transfer and adds it, but bytes move only in `AdvanceAll`, which the frame
 * loop must keep calling and which also marks what has ended. libcurl holds bare pointers into a
 * `Transfer`, so that stays in place on the heap while a `WebRequest` moves. Detaching hands it to
 * a list of the run until it is done.
 */
#include "engine/platform/WebRequest.h"

#include <vector>

#include <curl/curl.h>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

// In bytes: 1,048,576. A reply of just that length still passes.
constexpr size_t LongestReply = 1 << 20;
/// A server that has stopped answering must not collect requests without end.
constexpr size_t MostDetached = 64;

using Multi = std::shared_ptr<CURLM>;

}  // namespace

struct WebRequest::Transfer {
    // libcurl wants a handle taken out of the multi before it is cleaned up, and this body runs
    // before the members go. Sharing the multi keeps it alive for a request that outlasts the
    // run's own reference.
    ~Transfer() {
        if (multi) curl_multi_remove_handle(multi.get(), easy.get());
    }

    void Finish(std::string failure) {
        isDone = true;
        error = std::move(failure);
    }

    // libcurl always passes 1 for the unnamed size, so `count` is in bytes. Returning less than it
    // makes libcurl end the transfer with an error.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        std::string& reply = static_cast<Transfer*>(self)->reply;
        if (reply.size() + count > LongestReply) return 0;
        reply.append(bytes, count);
        return count;
    }

    Multi multi;
    // Declared before `easy`, so the list is freed after the handle that points to it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, curl_easy_cleanup};
    std::string body;
    std::string reply;
    std::string error;
    bool isDone = false;
};

namespace {

struct Transfers {
    /// Made by the first request, so that a run without any never starts the library.
    Multi multi;
    std::vector<std::unique_ptr<WebRequest::Transfer>> detached;
};

void Configure(WebRequest::Transfer& transfer, const WebRequest::Options& options) {
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{options.timeoutSeconds});
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise aborting a request waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Lets `AdvanceAll` find the `Transfer` from libcurl's handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Transfer::Receive);
    if (!options.body) return;

    // libcurl does not copy the body or the headers, so both live in the transfer and must stay
    // unchanged until it ends. The explicit size lets the body hold NUL bytes.
    transfer.body = *options.body;
    transfer.headers.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
}

}  // namespace

WebRequest::WebRequest() : transfer(std::make_unique<Transfer>()) {}

WebRequest::WebRequest(Options options) : WebRequest() {
    Multi& multi = PerRun<Transfers>().multi;
    if (!multi) multi = Multi(curl_multi_init(), curl_multi_cleanup);
    transfer->easy.reset(curl_easy_init());
    if (transfer->easy) Configure(*transfer, options);
    // A null easy handle is refused here too, so both failures end in the same branch. `multi` is
    // set only on success, so the destructor removes only what was added.
    if (curl_multi_add_handle(multi.get(), transfer->easy.get()) == CURLM_OK) {
        transfer->multi = multi;
    } else {
        transfer->Finish("The request could not be started");
    }
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Refused(std::string error) {
    WebRequest request;
    request.transfer->Finish(std::move(error));
    return request;
}

// Unless it was already done, the request gives up its transfer and may then only be destroyed or
// assigned to.
void WebRequest::Detach() && {
    if (IsDone()) return;
    auto& detached = PerRun<Transfers>().detached;
    // The oldest is at the front. When a 65th comes it is destroyed, which aborts it.
    if (detached.size() == MostDetached) detached.erase(detached.begin());
    detached.push_back(std::move(transfer));
}

bool WebRequest::IsDone() const {
    return transfer->isDone;
}

const std::string& WebRequest::Error() const {
    return transfer->error;
}

const std::string& WebRequest::Reply() const {
    return transfer->reply;
}

std::string WebRequest::Escape(std::string_view value) {
    // A length of 0 would mean that the text ends at a NUL.
    if (value.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void WebRequest::AdvanceAll() {
    auto& [multi, detached] = PerRun<Transfers>();
    if (!multi) return;
    int count = 0;
    // Does what can be done at once and returns without waiting for the network.
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        Transfer* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        finished->Finish(message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
    }
    // Done after the loop, because destroying a transfer cleans up a handle that libcurl's
    // messages refer to. Requests still held by their owners are not in this list and keep their
    // results.
    std::erase_if(detached, [](const auto& transfer) { return transfer->isDone; });
}

}  // namespace Engine
