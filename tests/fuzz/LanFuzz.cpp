/*
 * Uses the same fuzzed bytes in three ways: as a stream of LAN messages, as a script of actions
 * against a host, and as the body of single records. The host runs in memory with a callback in
 * place of a network, so its answers are checked the moment it sends them. A broken promise aborts
 * the run, while a Failure from reading the stream counts as a proper refusal.
 */
#include "Require.h"
#include "engine/core/Failure.h"
#include "lockstep/lan/ServerLogicMain.h"
#include "net/lan/LanMessage.h"
#include "net/wire/NetMessages.h"

using namespace LanGame::LanDefing;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using MKFrameSync::Server::ServerLogicMain;

namespace {

/// Whatever is taken from a stream goes back into one as it came.
void ReadStream(ByteView bytes) {
    Bytes stream(bytes.begin(), bytes.end());
    try {
        while (const std::optional<MPInfo> message = LanMessage::Take(stream)) {
            Bytes again;
            LanMessage::Append(again, *message);
            // The copy must also be used up entirely, so a message may not write more than it
            // reads.
            Require(LanMessage::Take(again).value().data == message->data && again.empty());
        }
    } catch (const Engine::Failure&) {
    }
}

/// Each step is an action with its connection, a length, and a body. Whatever they are, the host's answers can be read.
void PlayHost(ByteView script) {
    ServerLogicMain host([](int, const MPInfo& answer) {
        if (answer.subId == SUB_S_PLAYERDATA) Require(Packet::Deserialize<CMD_S_PlayersData>(answer.data).has_value());
    });
    double now = 0;
    while (script.size() >= 2) {
        // Byte 25 means connection 1 and action 6, since 25 % 4 = 1 and 25 / 4 = 6.
        const int connection = script[0] % 4, action = script[0] / 4 % 10;
        // A length beyond the end is cut to what is left. Each step takes at least its two head
        // bytes, so the loop ends.
        const ByteView body = script.subspan(2, std::min<size_t>(script[1], script.size() - 2));
        script = script.subspan(2 + body.size());
        if (action <= SUB_C_ROUND_END) {
            host.OnReceiveData(
                connection, {.mainId = NetMessages::MDM_GF_GAME, .subId = action, .data = {body.begin(), body.end()}});
        } else if (action == 6) {
            host.OnReceiveData(connection,
                               {.mainId = NetMessages::MDM_GF_FRAME, .subId = NetMessages::SUB_GF_GAME_OPTION});
        } else if (action == 7) {
            host.OnConnect(connection);
        } else if (action == 8) {
            host.OnDisconnect(connection);
        } else {
            // Connection 0 switches this on and the other three switch it off.
            host.ONEPLAY = connection == 0;
        }
        // Time advances after each action, so the host's timed work runs between them.
        host.OnUpdate(now += 0.02);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    ReadStream(bytes);
    PlayHost(bytes);
    RoundTrip<CMD_S_PlayersData>(bytes);
    RoundTrip<CMD_S_PlayerChaire>(bytes);
    RoundTrip<CMD_S_ReadyState>(bytes);
    RoundTrip<CMD_S_GameConfig>(bytes);
    RoundTrip<CMD_S_GameStatus>(bytes);
    RoundTrip<CMD_RoundEnd>(bytes);
    RoundTrip<Announcement>(bytes);
    return 0;
}
