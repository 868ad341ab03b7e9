#pragma once

/// The ids of the platform's protocol: each main id (MDM) is followed by its sub ids. C marks what a client sends, and
/// S what a server sends.
namespace NetMessages {

// With the platform server.

inline constexpr int MDM_MB_LOGON = 100;
inline constexpr int SUB_GP_LOGON_VISTOR = 9;
inline constexpr int SUB_MB_LOGON_SUCCESS = 100;
inline constexpr int SUB_MB_LOGON_FAILURE = 101;
inline constexpr int SUB_MB_SwitchServer = 102;
inline constexpr int SUB_MB_UPDATE_NOTIFY = 200;

inline constexpr int MDM_GP_LOGON = 1;
inline constexpr int SUB_GP_LOGON_ACCOUNTS = 2;
inline constexpr int SUB_GP_REGISTER_ACCOUNTS = 3;

inline constexpr int MDM_GP_Custom_Begin = 10000;
inline constexpr int MDM_GP_Custom = 10001;
inline constexpr int SUB_GP_C_LogonAccount = 101;
inline constexpr int SUB_GP_C_BindAccount = 102;
inline constexpr int SUB_GP_C_UpdateUserData = 200;
inline constexpr int SUB_GP_S_UpdateUserData = 200;
inline constexpr int SUB_GP_C_UpdateUserDataChange = 201;
inline constexpr int SUB_GP_S_UpdateUserDataChange = 201;

inline constexpr int MDM_GP_USER_SERVICE = 3;
inline constexpr int SUB_GP_OPERATE_SUCCESS = 900;
inline constexpr int SUB_GP_OPERATE_FAILURE = 901;
/// The result code of a failure that answers a profile change which the server could not store. The game keeps the
/// change and sends it again, and the server takes nothing more from it until then.
inline constexpr int OPERATE_NOT_STORED = 2;

inline constexpr int MDM_MB_SERVER_LIST = 101;
inline constexpr int SUB_MB_LIST_KIND = 101;
inline constexpr int SUB_MB_LIST_SERVER = 102;
inline constexpr int SUB_GP_GatewayServer2 = 110;
inline constexpr int SUB_MB_LIST_FINISH = 200;

inline constexpr int MDM_GP_Manager = 5;
inline constexpr int SUB_GP_C_RequestJoinGame = 110;
inline constexpr int SUB_GP_S_RequestJoinGame = 110;
inline constexpr int SUB_GP_C_RequestJoinGame_GroupWait = 112;

// With both servers.

inline constexpr int MDM_CM_SYSTEM = 1000;
/// From a game server.
inline constexpr int SUB_CM_SYSTEM_MESSAGE = 1;
/// From the platform server.
inline constexpr int SUB_CM_SystemMessage = 4;

// With a game server.

inline constexpr int MDM_GR_LOGON = 1;
inline constexpr int SUB_GR_LOGON_USERID = 1;
inline constexpr int SUB_GR_LOGON_MOBILE = 2;
inline constexpr int SUB_GR_LOGON_SUCCESS = 100;
inline constexpr int SUB_GR_LOGON_FAILURE = 101;
inline constexpr int SUB_GR_LOGON_FINISH = 102;
inline constexpr int SUB_GR_UPDATE_NOTIFY = 200;

inline constexpr int MDM_GR_USER = 3;
inline constexpr int SUB_GR_USER_SITDOWN = 3;
inline constexpr int SUB_GR_USER_STANDUP = 4;
inline constexpr int SUB_GR_C_UserLeaveProgram = 15;
inline constexpr int SUB_GR_C_ChangeTable = 19;
inline constexpr int SUB_GR_S_ChangeTable = 20;
inline constexpr int SUB_GR_USER_ENTER = 100;
inline constexpr int SUB_GR_USER_SCORE = 101;
inline constexpr int SUB_GR_USER_STATUS = 102;
inline constexpr int SUB_GR_REQUEST_FAILURE = 103;

inline constexpr int MDM_GR_STATUS = 4;
inline constexpr int SUB_GR_TABLE_INFO = 100;
inline constexpr int SUB_GR_TABLE_STATUS = 101;

inline constexpr int MDM_GR_INSURE = 5;
inline constexpr int MDM_GR_Custom_Begin = 10000;

inline constexpr int MDM_GF_FRAME = 100;
inline constexpr int SUB_GF_GAME_OPTION = 1;
inline constexpr int SUB_GF_USER_READY = 2;
inline constexpr int SUB_GF_GAME_SCENE = 101;
inline constexpr int SUB_GF_SYSTEM_MESSAGE = 200;
inline constexpr int SUB_GF_ACTION_MESSAGE = 201;

inline constexpr int MDM_GF_GAME = 200;

}  // namespace NetMessages
