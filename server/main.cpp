/*
 * Turns the command line into one `Server::Options` and runs the server from it until a signal
 * stops the loop. The parsers check single values; rules that join several options wait for the
 * callback given to `line.Run`, since the options may come in any order. That callback ends in
 * `Serve`, which opens the ports, prints them and stays in the event loop.
 */
#include <cstdio>

#include <sys/resource.h>

#include "app/CommandLine.h"
#include "engine/core/Strings.h"
#include "server/Peers.h"

using namespace Engine;

namespace {

// The first port is the platform server's, the next the game server's and the third the web
// side's.
constexpr int PortCount = 3;

// The whole range must fit: 65533 passes, as 65533 + 2 is 65535, and 65534 fails. The sum is an
// int, so it cannot wrap round. Port 0 passes too.
uint16_t ParsePort(const std::string& text) {
    const std::optional<uint16_t> port = TryParse<uint16_t>(text);
    if (!port || *port + PortCount - 1 > UINT16_MAX) Fail("\"{}\" is not the first of three ports", text);
    return *port;
}

Server::Options::Role ParseRole(const std::string& text) {
    using enum Server::Options::Role;
    if (text == "both") return Both;
    if (text == "platform") return Platform;
    if (text == "game") return Game;
    Fail("\"{}\" is not a role: platform, game or both", text);
}

// A text without a colon is all host and keeps the port already in `options`; "example:19000" is
// split at its last colon into "example" and 19000.
void ParsePlatform(const std::string& text, Server::Options& options) {
    const size_t colon = text.rfind(':');
    const std::optional<uint16_t> port =
        colon == std::string::npos ? options.platformPort : TryParse<uint16_t>(text.substr(colon + 1));
    if (!port || *port == 0 || colon == 0) Fail("\"{}\" is not HOST or HOST:PORT", text);
    options.platformHost = text.substr(0, colon);
    options.platformPort = *port;
}

// Scripts wait for this line, and read from its fifth word the first port: the platform server's, or the game
// server's when it runs alone.
void PrintPorts(const Server::Options& options, uint16_t port) {
    using enum Server::Options::Role;
    // The offsets also hold for a role that runs alone: with 18001 as the first port, a lone game
    // server prints 18002.
    switch (options.role) {
        case Both:
            return fmt::print("listening on {}: platform {} game {} web {}\n", options.address, port, port + 1,
                              port + 2);
        case Platform: return fmt::print("listening on {}: platform {} web {}\n", options.address, port, port + 2);
        case Game:
            return fmt::print("listening on {}: game {} for the platform server at {}:{}\n", options.address, port + 1,
                              options.platformHost, options.platformPort);
    }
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
    // Taken from `peers` and not from the options, where the port may still be 0.
    PrintPorts(options, peers.Port());
    // Into a pipe or a file stdout is buffered, and `Run` does not return until the server stops,
    // so a waiting script would not see the line.
    std::fflush(stdout);
    peers.Loop().Run();
}

}  // namespace

int main(int count, char** arguments) {
    Server::Options options;
    CommandLine line("kestova-server [options]",
                     "Kestova's platform server with its web side, and a game server: in one process, or apart.");
    line.Add("--data-dir DIR", "where the profiles are kept", [&](auto& value) { options.dataFolder = value; });
    line.Add("--listen ADDRESS", "the address to listen on (127.0.0.1)", [&](auto& value) { options.address = value; });
    line.Add("--port N", "the first of three ports (18001); 0 finds free ones",
             [&](auto& value) { options.port = ParsePort(value); });
    line.Add("--role ROLE", "platform, game or both (both): a game server alone registers with a platform server",
             [&](auto& value) { options.role = ParseRole(value); });
    line.Add("--platform HOST[:PORT]", "for a game server alone: the platform server's address (port 18001)",
             [&](auto& value) { ParsePlatform(value, options); });
    line.Add("--per-address N", "connections that one address may hold on each port (64)",
             [&](auto& value) { options.connections.perAddress = Parse<size_t>(value); });
    line.Add("--test-table", "seat developers who come without a room",
             [&](auto&) { options.tableRules.hasTestTable = true; });
    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        const bool isGameAlone = options.role == Server::Options::Role::Game;
        // True when both sides are equal: a game server alone without a platform host, or another
        // role with one.
        if (isGameAlone == options.platformHost.empty()) Fail("--platform goes with --role game, and only there");
        // Its players come without a room, and only the platform server knows them.
        if (options.tableRules.hasTestTable && options.role != Server::Options::Role::Both)
            Fail("--test-table needs both roles in one process");
        if (options.dataFolder.empty()) options.dataFolder = CommandLine::DefaultDataFolder() + "/server";
        Serve(options);
    });
}
