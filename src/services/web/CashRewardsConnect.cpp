/*
 * Sends exchange codes and raises `Action` with each parsed answer, holding the listener's place
 * for its message id from `OnCreate` to `OnDestroy`.
 */
#include "services/web/CashRewardsConnect.h"

#include "data/profile/UserData.h"
#include "frame/helpers/CommonTool.h"
#include "game/GameMgr.h"
#include "services/web/NetMgr.h"

using namespace MKBasic::Common;

void CashRewardsConnect::OnCreate() {
    channel = Kestova::GameMgr::Instance().RankNetMgr.get();
    channel->RegisterListener(ExchangeCodeGood::Id, {this, &CashRewardsConnect::OnAnswer});
}

void CashRewardsConnect::OnDestroy() {
    if (channel) channel->UnRegisterListener(ExchangeCodeGood::Id);
}

void CashRewardsConnect::SendData(const std::string& code) const {
    const int user = Kestova::UserData::Instance().UserId();
    channel->Quest(ExchangeCode{.Machine = CommonTool::GetMachineID31(), .Code = code, .UserID = user});
}

void CashRewardsConnect::OnAnswer(const std::string& payload) const {
    // `Action` is raised for an unreadable payload too, so its listeners must check the optional
    // first.
    Action(JsonMessage::Deserialize<ExchangeCodeGood>(payload));
}
