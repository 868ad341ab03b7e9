/*
 * Reads fuzzed bytes as one of the wire records and requires that what was read survives being
 * written and read again. The first byte chooses the record and the rest is its body, so one input
 * exercises one type. The comparison itself is done by RoundTrip, which accepts bytes that do not
 * parse and aborts when the two written forms differ.
 */
#include "Require.h"
#include "lockstep/wire/OnlineRecords.h"
#include "net/wire/GatewayRecords.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/ProfileRecords.h"
#include "rooms/wire/JoinGameRecords.h"
#include "rooms/wire/RoomRecords.h"
#include "rooms/wire/ServerListRecords.h"
#include "rooms/wire/TableRecords.h"

using namespace GRMessage;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace OnlineGame::Define;

namespace {

// Turns a choice made at run time into a template argument: each record's RoundTrip has the same
// signature, so pointers to them fit in one array, in the order of the parameter list.
template <class... Records>
void RoundTripOneOf(size_t choice, ByteView body) {
    constexpr std::array trips{&RoundTrip<Records>...};
    // The remainder keeps any choice in range: with 68 records, 70 lands on index 2,
    // CMD_S_RoundStart.
    trips[choice % trips.size()](body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no choice to read, and size - 1 would wrap round.
    if (size == 0) return 0;
    // One byte reaches at most 256 records. Inserting or removing one shifts those after it, so
    // inputs kept from earlier runs would then test other types.
    RoundTripOneOf<CMD_S_GameConfig, CMD_S_GameStatus, CMD_S_RoundStart, CMD_C_RoundEnd, CMD_S_RoundEnd, CMD_C_GameEnd,
                   CMD_GF_GameOption, CMD_C_UpdateFrame, CMD_S_UpdateFrame, CMD_C_ReqRetransmit, CMD_S_ReUpdateFrame,
                   CMD_GW_C_Register2, CMD_GW_S_ResultBind3, CMD_GW_S_ResultBind2, CMD_GW_S_ResultRegister3,
                   CMD_GW_S_CloseConnect3, CMD_MB_LogonVistor, CMD_GP_C_LogonAccount, CMD_GP_C_BindAccount,
                   CMD_MB_LogonSuccess, CMD_MB_LogonFailure, CMD_MB_SwitchServer, CMD_GP_OperateSuccess,
                   CMD_GP_UpdateNotify, CMD_CM_SystemMessageNew, CMD_GP_C_RequestJoinGame, CMD_GP_S_RequestJoinGame,
                   CMD_GP_C_RequestCreateGame_Select, CMD_GP_C_RequestJoinGame_Select, CMD_GP_C_RefreshPlazaRoom,
                   CMD_GP_C_PlazaRoomKickUser, CMD_GP_C_PlazaRoomUserLeave, CMD_GP_C_PlazaRoomUserReady,
                   CMD_GP_C_PlazaRoomUserChangeData, CMD_GP_S_RequestCreateGame_Select, PlazaRoomResult,
                   CMD_GP_S_PlazaRoomInfo, CMD_GP_S_PlazaRoomSendEnd, CMD_GP_S_PlazaRoomStatusChange,
                   CMD_GP_S_PlazaRoomCountChange, CMD_GP_S_PlazaRoomClose, CMD_GP_S_PlazaRoomHostChange,
                   CMD_GP_S_PlazaRoomUserEnter, CMD_GP_S_PlazaRoomUserLeave, CMD_GP_S_PlazaRoomUserReady,
                   CMD_GP_S_PlazaRoomStartGame, CMD_GP_S_PlazaRoomUserChangeData, CMD_GP_S_PlazaRoomInfo_Reconnect,
                   CMD_GP_S_PlazaRoomUserInfo_Reconnect, tagGameKindList, GameServerList, CMD_GP_GatewayServer2,
                   CMD_GR_LogonUserID, CMD_GR_LogonSuccess, CMD_GR_LogonFailure, CMD_GR_UpdateNotify,
                   CMD_GR_UserSitDown, CMD_GR_UserStandUp, CMD_GR_S_ChangeTable, tagMobileUserInfoHead,
                   CMD_GR_UserStatus, CMD_GR_UserScore, CMD_GR_RequestFailure, CMD_GR_TableInfo, CMD_GR_TableStatus,
                   CMD_CM_SystemMessage, KestovaTCP::UserData, KestovaTCP::UserDataChange>(data[0],
                                                                                           {data + 1, size - 1});
    return 0;
}
