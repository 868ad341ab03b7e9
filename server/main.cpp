#include <cstdio>

#include <sys/resource.h>

#include "app/CommandLine.h"
#include "engine/core/Strings.h"
#include "server/Peers.h"

using namespace Engine;

namespace {

constexpr int PortCount = 3;

uint16_t ParsePort(const std::string& text) {
    const std::optional<uint16_t> port = TryParse<uint16_t>(text);
    if (!port || *port + PortCount - 1 > UINT16_MAX) Fail("\"{}\" is not the first of three ports", text);
    return *port;
}

/// A crowd is refused by the limits of each port, before the process runs out of descriptors.
void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Serve(const Server::Options& options) {
    AllowManySockets();
    Server::Peers peers(options);
    peers.Loop().StopOnSignals();
    // Scripts wait for this line, and read the ports from it.
    fmt::print("listening on {}: platform {} game {} web {}\n", options.address, peers.Port(), peers.Port() + 1,
               peers.Port() + 2);
    std::fflush(stdout);
    peers.Loop().Run();
}

}  // namespace

int main(int count, char** arguments) {
    Server::Options options;
    CommandLine line("kestova-server [options]", "Kestova's platform server, game server and web side in one process.");
    line.Add("--data-dir DIR", "where the profiles are kept", [&](auto& value) { options.dataFolder = value; });
    line.Add("--listen ADDRESS", "the address to listen on (127.0.0.1)", [&](auto& value) { options.address = value; });
    line.Add("--port N", "the first of three ports (18001); 0 finds free ones",
             [&](auto& value) { options.port = ParsePort(value); });
    line.Add("--per-address N", "connections that one address may hold on each port (64)",
             [&](auto& value) { options.connections.perAddress = Parse<size_t>(value); });
    line.Add("--test-table", "seat developers who come without a room",
             [&](auto&) { options.tableRules.hasTestTable = true; });
    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        if (options.dataFolder.empty()) options.dataFolder = CommandLine::DefaultDataFolder() + "/server";
        Serve(options);
    });
}
