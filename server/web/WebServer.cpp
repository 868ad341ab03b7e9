#include "server/web/WebServer.h"

#include <charconv>

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <httplib.h>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "server/net/Crowds.h"
#include "server/web/WebService.h"

// The HTTP library is built without the thread sanitizer, which so cannot see the guards of its local statics. Our own
// handlers are still watched. The suppression is here so that the server, its tests and every program that plays it
// share it; without the sanitizer nothing asks for it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the one that the sanitizer looks for.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

namespace Server {
namespace {

using asio::ip::tcp;
using httplib::Request;
using httplib::Response;

constexpr size_t LongestBody = 4096;
/// A request's line and headers.
constexpr size_t LongestHead = 8192;
constexpr int Workers = 8;
/// Whole requests that wait for a worker. One more is turned away at once, and the game tries again later.
constexpr size_t LongestQueue = 64;
/// For the whole request to come, and then again for the whole answer to leave.
constexpr Clock::duration Patience = std::chrono::seconds(2);

// The answers that the loop gives by itself.
constexpr std::string_view Busy = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view GoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view HeadTooLong =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

enum Status { BadRequest = 400, Forbidden = 403, LengthRequired = 411, TooManyRequests = 429, InternalError = 500 };

// The library bounds only a plain body of a declared length.
httplib::Server::HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
    const bool isPlain = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    if (request.method == "GET" || (isPlain && request.has_header("Content-Length"))) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = LengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

/// How far a request has come.
struct Arrival {
    /// Its head, and as much of a body as the head declares. A body that is too long need not come, since it is
    /// refused.
    bool isWhole = false;
    /// The client sends its body once it is told to go ahead.
    bool awaitsGoAhead = false;
};

Arrival Look(std::string_view request) {
    constexpr std::string_view HeadEnd = "\r\n\r\n", LengthField = "\r\ncontent-length:";
    const size_t headLength = request.find(HeadEnd);
    if (headLength == std::string_view::npos) return {};
    std::string head(request.substr(0, headLength + 2));
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    size_t at = head.find(LengthField);
    if (at == std::string::npos) return {.isWhole = true};
    at = head.find_first_not_of(" \t", at + LengthField.size());
    size_t length = 0;
    if (at == std::string::npos || std::from_chars(&head[at], head.data() + head.size(), length).ec != std::errc()) {
        return {.isWhole = true};
    }
    if (length > LongestBody || request.size() >= headLength + HeadEnd.size() + length) return {.isWhole = true};
    return {.awaitsGoAhead = head.find("\r\nexpect: 100-continue") != std::string::npos};
}

void TellAddress(const tcp::endpoint& end, std::string& address, int& port) {
    address = end.address().to_string();
    port = end.port();
}

/// A request that has come whole, and the answer to it, as the library reads and writes them.
class Transcript final : public httplib::Stream {
public:
    Transcript(std::string_view request, const tcp::endpoint& remote, const tcp::endpoint& local)
        : request(request), remote(remote), local(local) {}

    bool is_readable() const override { return !request.empty(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, request.size());
        request.copy(bytes, count);
        request.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& address, int& port) const override { TellAddress(remote, address, port); }
    void get_local_ip_and_port(std::string& address, int& port) const override { TellAddress(local, address, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string_view request;
    const tcp::endpoint remote;
    const tcp::endpoint local;
};

}  // namespace

/// The library's parsing and routing, over requests that have come whole.
class WebServer::Routes final : public httplib::Server {
public:
    /// Any thread may ask, and several at once.
    std::string Answer(const std::string& request, const tcp::endpoint& remote, const tcp::endpoint& local) {
        Transcript transcript(request, remote, local);
        bool isClosed = false;
        if (!Engine::Guarded([&] { process_request(transcript, true, isClosed, nullptr); })) return {};
        return std::move(transcript.answer);
    }
};

/// Takes in the clients on the loop, and hands each whole request to the workers.
class WebServer::Acceptor final : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(EventLoop& eventLoop, Routes& routes, const tcp::endpoint& local, const ConnectionLimits& limits)
        : socket(eventLoop.Context(), local),
          loop(eventLoop),
          http(routes),
          crowds(socket.local_endpoint().port(), limits) {}

    ~Acceptor();

    void Accept() {
        socket.async_accept([weak = weak_from_this()](std::error_code error, tcp::socket client) {
            if (const std::shared_ptr<Acceptor> self = weak.lock()) self->OnAccept(error, std::move(client));
        });
    }

    /// The answer is then given on the loop, unless the client has left by then.
    void Hand(const std::shared_ptr<Exchange>& exchange, std::string request);
    void Forget(uint64_t id, const asio::ip::address& from) {
        exchanges.erase(id);
        crowds.Leave(from);
    }

    EventLoop& Loop() { return loop; }

    tcp::acceptor socket;
    asio::thread_pool workers{Workers};

private:
    /// Accepting fails while the process is out of descriptors, and would otherwise spin.
    static constexpr std::chrono::milliseconds RetryDelay{250};

    void OnAccept(std::error_code error, tcp::socket client);

    EventLoop& loop;
    Routes& http;
    Crowds crowds;
    Timer retry{loop};
    std::map<uint64_t, std::shared_ptr<Exchange>> exchanges;
    uint64_t lastId = 0;
    size_t waiting = 0;
};

/// One client's request and its answer. It lasts at most twice the patience.
class WebServer::Exchange final : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(Acceptor& owner, tcp::socket client, uint64_t id, const tcp::endpoint& remote, const tcp::endpoint& local)
        : acceptor(owner.weak_from_this()),
          socket(std::move(client)),
          deadline(owner.Loop()),
          id(id),
          remote(remote),
          local(local) {}

    void Start() {
        deadline.Start(Patience, [this] { Cut(); });
        Receive();
    }

    void Send(std::string_view answer) {
        if (!socket.is_open()) return;
        if (answer.empty()) return Cut();
        deadline.Start(Patience, [this] { Cut(); });
        text = answer;
        asio::async_write(socket, asio::buffer(text), [self = shared_from_this()](std::error_code error, size_t) {
            std::error_code ignored;
            if (!error) self->socket.shutdown(tcp::socket::shutdown_send, ignored);
            self->Cut();
        });
    }

    /// Tells nobody.
    void Abandon() {
        acceptor.reset();
        Cut();
    }

    tcp::endpoint Remote() const { return remote; }
    tcp::endpoint Local() const { return local; }

private:
    void Receive() {
        socket.async_read_some(
            asio::buffer(incoming),
            [self = shared_from_this()](std::error_code error, size_t count) { self->OnReceived(error, count); });
    }

    void OnReceived(std::error_code error, size_t count) {
        if (error) return Cut();
        text.append(incoming.data(), count);
        const Arrival arrival = Look(text);
        if (arrival.isWhole) {
            deadline.Cancel();
            if (const std::shared_ptr<Acceptor> owner = acceptor.lock()) owner->Hand(shared_from_this(), text);
            return;
        }
        if (text.size() > LongestHead + LongestBody) return Send(HeadTooLong);
        // So short, and so early, that it cannot wait: nothing else is being sent yet.
        if (arrival.awaitsGoAhead && !std::exchange(hasGoneAhead, true)) {
            std::error_code ignored;
            asio::write(socket, asio::buffer(GoAhead), ignored);
        }
        Receive();
    }

    void Cut() {
        if (!socket.is_open()) return;
        std::error_code ignored;
        socket.close(ignored);
        deadline.Cancel();
        // Last: it may destroy this.
        if (const std::shared_ptr<Acceptor> owner = std::exchange(acceptor, {}).lock()) {
            owner->Forget(id, remote.address());
        }
    }

    std::weak_ptr<Acceptor> acceptor;
    tcp::socket socket;
    Timer deadline;
    const uint64_t id;
    const tcp::endpoint remote;
    const tcp::endpoint local;
    std::array<char, 4096> incoming{};
    /// The request as it comes, and then the answer.
    std::string text;
    bool hasGoneAhead = false;
};

WebServer::Acceptor::~Acceptor() {
    for (const auto& [id, exchange] : std::exchange(exchanges, {})) exchange->Abandon();
}

void WebServer::Acceptor::OnAccept(std::error_code error, tcp::socket client) {
    if (error) {
        Engine::Log::Warning(
            fmt::format("cannot accept on port {}: {}", socket.local_endpoint().port(), error.message()));
        return retry.Start(RetryDelay, [this] { Accept(); });
    }
    Accept();
    std::error_code unknown, alsoUnknown;
    const tcp::endpoint remote = client.remote_endpoint(unknown);
    const tcp::endpoint local = client.local_endpoint(alsoUnknown);
    if (unknown || alsoUnknown || !crowds.Admit(remote.address())) return;
    const uint64_t id = ++lastId;
    const auto exchange = std::make_shared<Exchange>(*this, std::move(client), id, remote, local);
    exchanges[id] = exchange;
    exchange->Start();
}

void WebServer::Acceptor::Hand(const std::shared_ptr<Exchange>& exchange, std::string request) {
    if (waiting >= LongestQueue) return exchange->Send(Busy);
    ++waiting;
    asio::post(workers, [this, request = std::move(request), remote = exchange->Remote(), local = exchange->Local(),
                         client = std::weak_ptr(exchange), self = weak_from_this()] {
        std::string answer = http.Answer(request, remote, local);
        loop.Post([client, self, answer = std::move(answer)] {
            if (const std::shared_ptr<Acceptor> owner = self.lock()) --owner->waiting;
            if (const std::shared_ptr<Exchange> exchange = client.lock()) exchange->Send(answer);
        });
    });
}

WebServer::WebServer(EventLoop& loop, WebService& service, const std::string& address, uint16_t port,
                     const ConnectionLimits& limits)
    : service(service), http(std::make_unique<Routes>()) {
    http->set_payload_max_length(LongestBody);
    http->set_pre_routing_handler(RefuseUnboundedBody);
    AddRoutes();
    try {
        acceptor =
            std::make_shared<Acceptor>(loop, *http, tcp::endpoint(asio::ip::make_address(address), port), limits);
    } catch (const std::system_error& error) {
        Engine::Fail("cannot listen on {} port {}: {}", address, port, error.code().message());
    }
    acceptor->Accept();
}

// The workers may still be answering, and they use the routes.
WebServer::~WebServer() {
    acceptor->workers.join();
}

void WebServer::AddRoutes() {
    const auto answerWith = [this](const char* type, auto bodyFor) {
        return [this, type, bodyFor](const Request& request, Response& response) {
            const auto refuse = [&response](Status status, const std::exception& fault) {
                response.status = status;
                response.set_content(fault.what(), "text/plain");
            };
            try {
                const std::scoped_lock lock(serviceMutex);
                response.set_content(bodyFor(request), type);
            } catch (const WebService::BadRequest& fault) {
                refuse(BadRequest, fault);
            } catch (const WebService::NotLoggedOn& fault) {
                refuse(Forbidden, fault);
            } catch (const WebService::TooOften& fault) {
                refuse(TooManyRequests, fault);
            } catch (const std::exception& failure) {
                response.status = InternalError;
                Engine::Log::Error(failure.what());
            }
        };
    };

    const auto message = [this](const Request& request) {
        return service.OnMessage(Engine::Parse<uint32_t>(request.matches[1].str()), request.body, request.remote_addr);
    };
    const auto event = [this](const Request& request) {
        service.OnEvent(request.body);
        return std::string();
    };
    const auto registration = [this](const Request& request) {
        const auto query = [&](const char* name) { return request.get_param_value(name); };
        return service.OnRegistration({query("Channel"), query("Machine"), query("Typetelecom"), query("PackageName")},
                                      query("keycode"));
    };
    const auto advertRules = [this](const Request&) { return service.AdvertRules(); };

    http->Post(fmt::format(R"({}(\d{{1,9}}))", WebMessages::Path), answerWith("application/octet-stream", message));
    http->Post("/Events", answerWith("text/plain", event));
    http->Get(std::string(PXSDK::Registration::Path), answerWith("application/json", registration));
    http->Get(R"(/Config/6/3/ADRuleCfg_Android\.json)", answerWith("application/json", advertRules));
}

}  // namespace Server
