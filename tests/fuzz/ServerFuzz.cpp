#include "Require.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "lockstep/wire/OnlineGameDefine.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "rooms/wire/RoomRecords.h"
#include "rooms/wire/TableRecords.h"
#include "support/ScriptedClient.h"
#include "support/TestServer.h"

// Two players get as far as the first byte says, and then send the real server whatever follows. It may hang up on
// them, but nothing may fail on its loop, and the next two players must be served as ever.

using namespace GRMessage;
using namespace MKBasic::Net;
using namespace NetMessages;

namespace {

enum Stage { Connected, LoggedOn, InRoom, AtTable, Playing, StageCount };

constexpr uint16_t GameKind = 3500;
constexpr std::array MainIds{1, 3, 5, 100, 200, 10001};

/// Each device comes from an address of its own, as players do, so that the server's limits for one address, on new
/// visitors and on connections, are never what hangs up on a long run.
std::string AddressOf(int device) {
    constexpr int PerBlock = 250;
    return fmt::format("127.{}.{}.{}", device / (PerBlock * PerBlock) % 256, device / PerBlock % PerBlock,
                       device % PerBlock + 1);
}

struct Player {
    Player(uint16_t port, int device)
        : platform(port, AddressOf(device).c_str()),
          game(port + 1, AddressOf(device).c_str()),
          machine(Engine::Md5Hex(std::to_string(device))) {}

    void LogOn() {
        CMD_MB_LogonVistor logon;
        logon.MachineID = machine;
        platform.Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, logon);
        id = platform.Await<CMD_MB_LogonSuccess>(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS).nIDUser;
    }

    void SitDown(uint16_t chair) {
        platform.Await(MDM_GP_Manager, Message::SUB_GP_S_PlazaRoomStartGame);
        CMD_GR_LogonUserID logon;
        logon.wKindID = GameKind;
        logon.dwUserID = id;
        logon.szPassword = Engine::Md5Hex(machine);
        game.Send(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, logon);
        game.Send(MDM_GR_USER, SUB_GR_USER_SITDOWN, CMD_GR_UserSitDown{0, chair});
        game.Send(MDM_GF_FRAME, SUB_GF_GAME_OPTION);
        game.Settle();
    }

    void Ask(int subId, const auto& request) {
        platform.Send(MDM_GP_Manager, subId, request);
        platform.Settle();
    }

    ScriptedClient platform, game;
    std::string machine;
    uint32_t id = 0;
};
using Players = std::array<Player, 2>;

/// Returns the room's number.
uint32_t Reach(Stage stage, Players& players) {
    using namespace Message;
    auto& [host, guest] = players;
    if (stage < LoggedOn) return 0;
    for (Player& player : players) player.LogOn();
    if (stage < InRoom) return 0;
    host.platform.Send(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select,
                       CMD_GP_C_RequestCreateGame_Select{GameKind, 1, 0, "Room", "", {1}});
    const uint32_t room =
        host.platform.Await<CMD_GP_S_RequestJoinGame_Select>(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select)
            .nIDTable;
    // A room stays listed for minutes after its match, so a long run may use them all.
    if (room == 0) return 0;
    guest.Ask(SUB_GP_C_RequestJoinGame_Select, CMD_GP_C_RequestJoinGame_Select{room, "", {1}});
    if (stage < AtTable) return room;
    guest.Ask(SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1});
    host.platform.Send(MDM_GP_Manager, SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1});
    // A table waits a while for players who were hung up on, so a fast run may use them all.
    const auto start = host.platform.Await<PlazaRoomResult>(MDM_GP_Manager, SUB_GP_C_PlazaRoomUserReady).eResult;
    if (start == ResultType_Private_NoFreeTable) return room;
    Require(start == ResultType_Private_Success);
    host.SitDown(0);
    guest.SitDown(1);
    if (stage < Playing) return room;
    using namespace OnlineGame::Define::OnlineGameDefine;
    for (const int subId : {SUB_C_GAME_READY, SUB_C_ROUND_START}) {
        for (Player& player : players) {
            player.game.Send(MDM_GF_GAME, subId);
            player.game.Settle();
        }
    }
    return room;
}

void SendAndWait(ScriptedClient& client, int mainId, int subId, Bytes payload = {}) {
    client.Send(mainId, subId, std::move(payload));
    try {
        client.Settle();
    } catch (const Engine::Failure&) {
        // It has hung up.
    }
}

/// Ids are drawn by the server, so the highest three bytes stand for the room's and the players'.
Bytes WithIds(ByteView bytes, const std::array<uint32_t, 3>& ids) {
    Bytes payload;
    for (const uint8_t byte : bytes) {
        if (const size_t which = UINT8_MAX - byte; which < ids.size()) {
            PacketWriter(payload, SIZE_MAX).DataPacket(ids[which]);
        } else {
            payload.push_back(byte);
        }
    }
    return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Engine::Log::Level;
    [[maybe_unused]] static const auto previous = Engine::Log::SetSink([](Level level, std::string_view text) {
        if (level >= Level::Failure) Engine::Log::Print(level, text);
        Require(level < Level::Failure);
    });
    static const TestServer server;
    static int devices = 0;
    if (size == 0) return 0;

    Players players{Player(server.Port(), ++devices), Player(server.Port(), ++devices)};
    const uint32_t room = Reach(static_cast<Stage>(data[0] % StageCount), players);
    constexpr size_t HeadSize = 5;
    for (ByteView rest(data + 1, size - 1); rest.size() >= HeadSize;) {
        Player& sender = players[rest[0] & 1];
        const ByteView body = rest.subspan(HeadSize).first(std::min<size_t>(rest[4], rest.size() - HeadSize));
        SendAndWait(rest[0] & 2 ? sender.game : sender.platform, MainIds[rest[1] % MainIds.size()],
                    rest[2] | (rest[3] & 1) << 8, WithIds(body, {room, players[0].id, players[1].id}));
        rest = rest.subspan(HeadSize + body.size());
    }
    // Or the tables would run out.
    for (Player& player : players) SendAndWait(player.game, MDM_GR_USER, SUB_GR_USER_STANDUP);
    return 0;
}
