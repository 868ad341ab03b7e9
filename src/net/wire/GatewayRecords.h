/*
 * Gives the message ids and records with which a client and its gateways set up and end
 * connections. A CMD_GW_S_ResultBind3 carries two of the three parts of a ClientConnectKey, and a
 * CMD_GW_C_Register2 carries the whole key. Each record's Fields hands its members to a visitor by
 * name, in the order of the calls.
 */
#pragma once

#include <cstdint>

namespace MKBasic::Net {

/// Main id 300 belongs to the gateways and 0 to their probes; every other one is the game's.
namespace GatewayMessage {

inline constexpr int MDM_KN_COMMAND = 0;
inline constexpr int SUB_KN_DETECT_SOCKET = 1;
inline constexpr int SUB_KN_VALIDATE_SOCKET = 2;

inline constexpr int MDM_GW_GatewayServer = 300;
inline constexpr int SUB_GW_C_Register2 = 302;
inline constexpr int SUB_GW_C_HeartGateway2 = 304;
inline constexpr int SUB_GW_S_ResultBind3 = 401;
inline constexpr int SUB_GW_S_ResultBind2 = 402;
inline constexpr int SUB_GW_S_ResultRegister3 = 403;
inline constexpr int SUB_GW_S_ResultRegister2 = 404;
inline constexpr int SUB_GW_S_CloseConnect3 = 408;
inline constexpr int SUB_GW_S_CloseConnect2 = 409;
inline constexpr int SUB_GW_S_HeartGateway2 = 410;

}  // namespace GatewayMessage

// The values count up from 0 in this order, so a new one put in the middle would renumber those
// after it; GatewayErrorType_ConnectFull, for one, is 8. Success is 0, which is also what a
// default eError or eResult holds, so a result means nothing until the record has been read.
enum class GatewayErrorType : uint8_t {
    GatewayErrorType_Success,
    GatewayErrorType_IsGateway,
    GatewayErrorType_NotGateway,
    GatewayErrorType_Virtual,
    GatewayErrorType_NotVirtual,
    GatewayErrorType_ExistSocket,
    GatewayErrorType_UnExistSocket,
    GatewayErrorType_ExistID,
    GatewayErrorType_ConnectFull,
    GatewayErrorType_Active,
    GatewayErrorType_UnActive,
    GatewayErrorType_Disconnect,
    GatewayErrorType_IndexError,
    GatewayErrorType_SizeError,
    GatewayErrorType_ConnectFail,
    GatewayErrorType_OutLimit,
    GatewayErrorType_SendFail,
    GatewayErrorType_IPUnsame,
    GatewayErrorType_OtherException,
};

enum class CloseConnectReason : uint8_t {
    CloseConnectReason_ServerClose,
    CloseConnectReason_ServerDisconnect,
    CloseConnectReason_ClientClose,
    CloseConnectReason_OtherException,
};

/// What the gateways know one client by, across all of its connections.
struct ClientConnectKey {
    uint32_t nIDSocketGateway3 = 0;
    uint32_t nIDSocketClient = 0;
    uint16_t nIDGateway3 = 0;

    void Fields(auto& field) {
        field("nIDSocketGateway3", nIDSocketGateway3);
        field("nIDSocketClient", nIDSocketClient);
        field("nIDGateway3", nIDGateway3);
    }

    void Reset() { *this = {}; }
};

struct CMD_GW_C_Register2 {
    ClientConnectKey nKey;

    // The key goes to the visitor as one member, so the visitor has to accept a nested record.
    void Fields(auto& field) { field("nKey", nKey); }
};

// A record that ends in 3 speaks for one gateway, and its twin that ends in 2 for the whole session.

struct CMD_GW_S_ResultBind3 {
    // The key's nIDGateway3 is not among these fields and has to come from elsewhere.
    GatewayErrorType eError{};
    uint32_t nIDSocketGateway3 = 0;
    uint32_t nIDSocketClient = 0;

    void Fields(auto& field) {
        field("eError", eError);
        field("nIDSocketGateway3", nIDSocketGateway3);
        field("nIDSocketClient", nIDSocketClient);
    }
};

struct CMD_GW_S_ResultBind2 {
    GatewayErrorType eError{};

    void Fields(auto& field) { field("eError", eError); }
};

// Both register results are this one type, so only the message id tells them apart: 403 for one
// gateway, 404 for the session.
struct CMD_GW_S_ResultRegister3 {
    GatewayErrorType eResult{};

    void Fields(auto& field) { field("eResult", eResult); }
};
using CMD_GW_S_ResultRegister2 = CMD_GW_S_ResultRegister3;

struct CMD_GW_S_CloseConnect3 {
    CloseConnectReason eReason{};

    void Fields(auto& field) { field("eReason", eReason); }
};
using CMD_GW_S_CloseConnect2 = CMD_GW_S_CloseConnect3;

}  // namespace MKBasic::Net
