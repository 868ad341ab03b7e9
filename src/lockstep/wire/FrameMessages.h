#pragma once

#include "lockstep/wire/FrameRecords.h"
#include "lockstep/wire/OnlineGameDefine.h"
#include "net/wire/Packet.h"

// How frames travel, from a game server and from the host of a local network alike.
namespace MKFrameSync::Network {

/// A seated client asks for the match with this.
struct CMD_GF_GameOption {
    uint8_t cbAllowLookon = 0;
    uint32_t dwFrameVersion = 6603;
    uint32_t dwClientVersion = 0x1080000;

    void Fields(auto& field) {
        field("cbAllowLookon", cbAllowLookon);
        field("dwFrameVersion", dwFrameVersion);
        field("dwClientVersion", dwClientVersion);
    }
};

struct CMD_C_UpdateFrame {
    UserFrameData Data;

    void Fields(auto& field) { field("Data", Data); }
};

struct CMD_S_UpdateFrame {
    uint32_t CurIndex = 0;
    /// Entry k is frame `CurIndex` - k. Those that would lie before frame 0 mean nothing.
    std::array<OneFrame, OnlineGame::Define::OnlineGameDefine::MaxCurFrameCache> Frames;

    void Fields(auto& field) {
        field("CurIndex", CurIndex);
        field("Frames", Frames);
    }

    /// The newest of a round's frames, of which there is at least one.
    static CMD_S_UpdateFrame NewestOf(std::span<const OneFrame> round);
};

struct CMD_C_ReqRetransmit {
    /// The first frame that is missing.
    uint32_t FromIndex = 0;

    void Fields(auto& field) { field("FromIndex", FromIndex); }
};

struct CMD_S_ReUpdateFrame {
    uint32_t CurIndex = 0;
    /// Entry i is frame `CurIndex` + i.
    std::vector<OneFrame> Frames;

    void Fields(auto& field) {
        field("CurIndex", CurIndex);
        field("Frames", Frames,
              MKBasic::Net::Counted<uint16_t>{"FrameCnt", OnlineGame::Define::OnlineGameDefine::MaxFramePerPacket});
    }

    /// As many of a round's frames from `first` on as there are and one message holds.
    static CMD_S_ReUpdateFrame From(std::span<const OneFrame> round, uint32_t first);
};

struct GameEndData {
    std::array<uint8_t, OnlineGame::Define::OnlineGameDefine::LenCheckCode> CheckCode{};

    void Fields(auto& field) { field("CheckCode", CheckCode); }
};

}  // namespace MKFrameSync::Network
