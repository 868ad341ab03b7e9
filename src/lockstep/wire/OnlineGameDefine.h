#pragma once

#include <cstdint>

/// The sizes and message ids of a networked match.
namespace OnlineGame::Define::OnlineGameDefine {

/// Frames in one frame message, so that one message makes up for those before it.
inline constexpr int MaxCurFrameCache = 4;
inline constexpr int MaxFramePerSecond = 20;
/// Frames in one resend.
inline constexpr int MaxFramePerPacket = 2000;
/// Of one round.
inline constexpr int MaxSecond = 1200;
inline constexpr int MaxUserCnt = 2;
inline constexpr int LenCheckCode = 33;
inline constexpr int MaxSkillCount = 5;
inline constexpr int MaxRoundCnt = 45;

inline constexpr uint16_t KIND_ID = 3500;
inline constexpr int GAME_VERSION = 30;

/// Sub ids of `MDM_GF_GAME` that a server sends.
enum CMD_SERVER {
    SUB_S_GAME_CONFIG,
    SUB_S_GAME_READY,
    SUB_S_UPDATE_FRAME,
    SUB_S_REUPDATE_FRMAE_BEGIN,
    SUB_S_REUPDATE_FRMAE,
    SUB_S_REUPDATE_FRMAE_END,
    SUB_S_GAME_END,
    SUB_S_ROUND_START,
    SUB_S_ROUND_END,
};

/// Sub ids of `MDM_GF_GAME` that a client sends.
enum CMD_CLIENT {
    SUB_C_GAME_READY,
    SUB_C_UPDATE_FRAME,
    SUB_C_REQUEST_RETRANSMIT,
    SUB_C_GAME_END,
    SUB_C_ROUND_START,
    SUB_C_ROUND_END,
};

}  // namespace OnlineGame::Define::OnlineGameDefine
