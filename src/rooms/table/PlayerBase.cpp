#include "rooms/table/PlayerBase.h"

#include "data/profile/UserData.h"

void PlayerBase::SetStatus(const CMD_GR_UserStatus& data) {
    const int oldState = std::exchange(userInfo.cbUserStatus, data.UserStatus.cbUserStatus);
    userInfo.nInoutStatus = data.UserStatus.nInoutStatus;
    userInfo.wChairID = data.UserStatus.wChairID;
    userInfo.wTableID = data.UserStatus.wTableID;
    if (Status() != oldState) OnStatusChange(Status(), oldState);
}

bool PlayerBase::IsSelf() const {
    return Id() == Kestova::UserData::Instance().userInfoFromServer.nIDUser;
}
