#include "server/web/WebServer.h"

#include <httplib.h>

#include "engine/core/Log.h"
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

using httplib::Request;
using httplib::Response;

constexpr size_t LongestBody = 4096;
constexpr int Workers = 8;
constexpr int PatienceSeconds = 2;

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

// The library's own options would let a second server share the port.
void AllowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebServer::WebServer(WebService& service, const std::string& address, uint16_t port)
    : service(service), http(std::make_unique<httplib::Server>()) {
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Workers).release(); };
    http->set_socket_options(AllowQuickRestart);
    http->set_payload_max_length(LongestBody);
    http->set_read_timeout(PatienceSeconds);
    http->set_write_timeout(PatienceSeconds);
    // An idle connection would keep its worker.
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(PatienceSeconds);
    http->set_pre_routing_handler(RefuseUnboundedBody);
    AddRoutes();

    if (!http->bind_to_port(address, port)) Engine::Fail("cannot listen on {} port {}", address, port);
    acceptor = std::thread([this] { http->listen_after_bind(); });
    // Until it runs, it cannot be stopped.
    while (!http->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    http->stop();
    acceptor.join();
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
