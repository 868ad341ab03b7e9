#pragma once

#include "data/PropertyThirdOrder.h"
#include "lockstep/wire/FrameMessages.h"
#include "net/lan/LanAnnouncement.h"

/// What the host of a match on the local network and its players say to one another, besides the frames. Several
/// records have an online namesake with another layout.
namespace LanGame::LanDefing {

using OnlineGame::Define::WinType;
using OnlineGame::Define::OnlineGameDefine::MaxSkillCount;
using OnlineGame::Define::OnlineGameDefine::MaxUserCnt;

/// Sub ids of `MDM_GF_GAME` that the host sends.
enum CMD_SERVER {
    SUB_S_GAME_CONFIG,
    SUB_S_GAME_READY,
    SUB_S_UPDATE_FRAME,
    SUB_S_REUPDATE_FRMAE_BEGIN,
    SUB_S_REUPDATE_FRMAE,
    SUB_S_REUPDATE_FRMAE_END,
    SUB_S_PLAYERDATA,
    SUB_S_PLAYERCHAIR,
    SUB_S_GAME_END,
    SUB_S_ROUND_END,
};

/// Sub ids of `MDM_GF_GAME` that a player sends.
enum CMD_CLIENT {
    SUB_C_GAME_READY,
    SUB_C_UPDATE_FRAME,
    SUB_C_REQUEST_RETRANSMIT,
    SUB_C_PLAYERDATA,
    SUB_C_GAME_END,
    SUB_C_ROUND_END,
};

/// Of `MDM_GF_FRAME`: the match begins. It has the id of the option that it answers.
inline constexpr int SUB_S_GAME_STATUS = 1;

/// The body of a message that has no record.
inline const MKBasic::Net::Bytes NoRecord{0};

/// A player's card.
struct CMD_PlayerDataShell {
    std::string playerName;
    /// The role.
    int32_t kind = 0;
    std::array<int32_t, MaxSkillCount> skills{};
    PropertyThirdOrder roleData;

    void Fields(auto& field) {
        field("playerName", playerName, MKBasic::Net::CompactChars{32});
        field("kind", kind);
        field("skills", skills);
        field("roleData", roleData);
    }
};

struct CMD_S_PlayersData {
    uint8_t roomowner = 0;
    std::vector<uint8_t> chairids;
    /// One for each of `chairids`.
    std::vector<CMD_PlayerDataShell> data;

    void Fields(auto& field) {
        field("roomowner", roomowner);
        field("chairids", chairids, MKBasic::Net::Counted<uint8_t>{"count", MaxUserCnt});
        data.resize(chairids.size());
        for (CMD_PlayerDataShell& card : data) field("data", card);
    }
};

struct CMD_S_PlayerChaire {
    uint8_t playerchair = 0;

    void Fields(auto& field) { field("playerchair", playerchair); }
};

struct CMD_S_ReadyState {
    /// By chair: 1 for ready.
    std::array<uint8_t, MaxUserCnt> State{};

    void Fields(auto& field) { field("State", State); }
};

struct CMD_S_GameConfig {
    /// Of the first round. Each later one has the next number.
    int32_t RndSeed = 0;
    uint8_t FramePerSecond = 0;

    void Fields(auto& field) {
        field("RndSeed", RndSeed);
        field("FramePerSecond", FramePerSecond);
    }
};

struct CMD_S_GameStatus {
    uint8_t IsOffLine = 0;
    std::array<int64_t, MaxUserCnt> PeloScores{};

    void Fields(auto& field) {
        field("IsOffLine", IsOffLine);
        field("PeloScores", PeloScores);
    }
};

/// From a player it is a verdict on the rally. From the host it is the result, and the frames that follow it are the
/// next round's.
struct CMD_RoundEnd {
    uint8_t round = 0;
    WinType winType{};

    void Fields(auto& field) {
        field("round", round);
        field("winType", winType);
    }
};

}  // namespace LanGame::LanDefing
