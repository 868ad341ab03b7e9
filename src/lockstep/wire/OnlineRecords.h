#pragma once

#include "lockstep/wire/FrameMessages.h"

// The course of a match at a game server's table. A round is one rally.
namespace OnlineGame::Define {

using MKFrameSync::Network::CMD_C_UpdateFrame;

enum class ESkillStatus : uint8_t { AttackDown, AttackUp };

/// Of the match, and of one player in it.
enum class GameStatus : uint8_t { Free, Ready, RoundWaiting, RoundPlaying, RoundEnd, End };

struct CMD_S_GameConfig {
    uint8_t FramePerSecond = 0;
    /// Not used: each round has its own.
    int32_t RndSeed = 0;

    void Fields(auto& field) {
        field("FramePerSecond", FramePerSecond);
        field("RndSeed", RndSeed);
    }
};

struct UserConfig {
    uint8_t state = 0;

    void Fields(auto& field) { field("state", state); }
};

struct UserRoundResult {
    WinType winType{};

    void Fields(auto& field) { field("winType", winType); }
};

struct UserRoundConfig {
    int32_t RndSeed = 0;

    void Fields(auto& field) { field("RndSeed", RndSeed); }
};

/// By chair.
using RoundResults = std::array<UserRoundResult, OnlineGameDefine::MaxUserCnt>;
/// By round.
using RoundConfigs = std::array<UserRoundConfig, OnlineGameDefine::MaxRoundCnt>;

struct RoundData {
    /// From 0, and so the number of finished rounds.
    uint8_t curRoudIndex = 0;
    std::array<RoundResults, OnlineGameDefine::MaxRoundCnt> userRoundResults;
    RoundConfigs userRoundConfigs;

    void Fields(auto& field) {
        field("curRoudIndex", curRoudIndex);
        field("userRoundResults", userRoundResults);
        field("userRoundConfigs", userRoundConfigs);
    }
};

struct CMD_S_GameStatus {
    GameStatus gameStatus{};
    GameStatus playerStatus{};
    RoundData roundData;

    void Fields(auto& field) {
        field("gameStatus", gameStatus);
        field("playerStatus", playerStatus);
        field("roundData", roundData);
    }
};

struct CMD_S_RoundStart {
    uint8_t RoundIndex = 0;
    RoundConfigs UserRoundConfig;

    void Fields(auto& field) {
        field("RoundIndex", RoundIndex);
        field("UserRoundConfig", UserRoundConfig);
    }
};

/// One device's verdict on the rally.
struct CMD_C_RoundEnd {
    UserRoundResult roundData;

    void Fields(auto& field) { field("roundData", roundData); }
};

struct CMD_S_RoundEnd {
    RoundResults result;

    void Fields(auto& field) { field("result", result); }
};

struct CMD_C_GameEnd {
    /// The winner's chair + 1, or 4 without a winner.
    uint8_t winType = 0;
    /// The sender's `EVictoryType`.
    uint8_t winGrade = 0;
    int32_t winGold = 0;
    /// The points of the whole match, by chair.
    std::array<uint16_t, OnlineGameDefine::MaxUserCnt> score{};

    void Fields(auto& field) {
        field("winType", winType);
        field("winGrade", winGrade);
        field("winGold", winGold);
        field("score", score);
    }
};

struct CMD_S_GameEnd {
    void Fields(auto&) {}
};

}  // namespace OnlineGame::Define
