#pragma once

#include "rooms/wire/TableRecords.h"

/// A user of a game server, as that server reports him. Each game has its own kind.
class PlayerBase {
public:
    virtual ~PlayerBase() = default;

    virtual void InitData(const tagMobileUserInfoHead& data) { userInfo = data; }
    /// Only when the status itself has changed, and not for a move to another chair.
    virtual void OnStatusChange(int /*newState*/, int /*oldState*/) {}
    virtual void OnEnterGame() {}
    virtual void OnLeaveGame() {}

    void SetStatus(const CMD_GR_UserStatus& data);
    void SetChairId(uint16_t chair) { userInfo.wChairID = chair; }
    void _SetScore(int64_t score) { userInfo.lScore = score; }  // NOLINT(bugprone-reserved-identifier)

    uint32_t Id() const { return userInfo.dwUserID; }
    uint32_t GameId() const { return userInfo.dwGameID; }
    uint16_t TableId() const { return userInfo.wTableID; }
    uint16_t ChairId() const { return userInfo.wChairID; }
    GameRoomDefine::UserStatus Status() const { return userInfo.cbUserStatus; }
    bool IsAtTable() const { return GameRoomDefine::IsAtTable(Status()); }
    bool IsSelf() const;

protected:
    tagMobileUserInfoHead userInfo;
};
