/*
 * Talks to the leaderboard service over a shared channel. Values go out without an answer, while
 * board, country and rename requests come back through the three handlers registered in the
 * constructor. Those store the result in the dictionaries, the settings or the profile, and then
 * raise the events.
 */
#include "services/web/RankConnect.h"

#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "frame/helpers/CommonTool.h"

using Kestova::UserData;
using MKBasic::Common::CommonTool::GetMachineID31;

namespace {

constexpr double BoardCoolDownSeconds = 60;
constexpr const char* CountryKey = "FRCountry";

int UserOrOwn(int userid) {
    return userid == RankConnect::OwnUser ? UserData::Instance().UserId() : userid;
}

std::string CutName(const std::string& name) {
    // Whole code points are dropped, so a surrogate pair is never split. Five plain letters and an
    // emoji make 5 + 2 = 7 UTF-16 units, over the limit of 6, so the emoji goes and five letters
    // stay.
    std::u32string letters = ToUtf32(name);
    while (ToUtf16(ToUtf8(letters)).size() > WebMessages::LongestNickName) letters.pop_back();
    return ToUtf8(letters);
}

}  // namespace

RankConnect::RankConnect(MKBasic::Common::NetMgr& rankChannel) : channel(rankChannel) {
    channel->RegisterListener(this, &RankConnect::RankQuestCallBack);
    channel->RegisterListener(this, &RankConnect::CountryBack);
    channel->RegisterListener(this, &RankConnect::ChangeNameBack);
}

void RankConnect::SendRequest(float value, RankType type, int userid) const {
    // The value is rounded by way of its text: 12.346 becomes "12.35" and then a float again.
    channel->Send(GameRank{.Machine = GetMachineID31(),
                           .NickName = NickName(),
                           .RankType = type,
                           .Num = Parse<float>(fmt::format("{:.2f}", value)),
                           .Userid = UserOrOwn(userid)});
}

void RankConnect::SendQuest(bool questnew, RankType rankType, int userid) {
    // A board not yet asked for reads as 0 here, so its first request passes. After one at 100
    // seconds the next is skipped until 160.
    if (!questnew && RankCD[rankType] > Time::Now()) return;
    channel->Quest(PlayerRankDataQuest{.Machine = GetMachineID31(), .rankType = rankType, .Userid = UserOrOwn(userid)});
    // The wait counts from the request, not the answer, so a failed request holds the board back
    // as well, and a forced one restarts the wait.
    RankCD[rankType] = Time::Now() + BoardCoolDownSeconds;
}

void RankConnect::ChangeName(const std::string& name) const {
    if (!name.empty()) channel->Quest(ChangeNameQuest{.Machine = GetMachineID31(), .NickName = CutName(name)});
}

void RankConnect::SendCountryID(int countryID) const {
    channel->Quest(GameRankCountry{.Machine = GetMachineID31(), .CountryID = countryID});
}

std::string RankConnect::NickName() {
    return UserData::Instance().MyRoleData->name.Value();
}

void RankConnect::SetNickName(const std::string& name) {
    UserData::Instance().MyRoleData->name.SetValue(name);
}

int RankConnect::CountryID() {
    return SettingsStore::Current().GetInt(CountryKey);
}

void RankConnect::RankQuestCallBack(const GameRankList& board) {
    AllRankDataDic[board.RankType] = board.list;
    MyRankDataDic[board.RankType] = {.Rank = board.UserRank, .Num = board.UserNum, .CountryID = board.UserCountryID};
    // A player who is not on the board has no name there, and the name must not be emptied for that.
    if (!board.UserNickName.empty()) changeName(board.UserNickName);
    // Raised once both dictionaries are filled, so a listener can read the new board and the own
    // row at once.
    OnGetResult(board.RankType);
    afterGetResult(board.list);
}

void RankConnect::CountryBack(const ::CountryBack& answer) {
    SettingsStore::Current().SetInt(CountryKey, answer.CountryID);
    changeCountry(answer.CountryID);
}

void RankConnect::ChangeNameBack(const ::ChangeNameBack& answer) {
    // The player may have logged off meanwhile.
    if (answer.NickName.empty() || !UserData::Instance().MyRoleData) return;
    // The answer's name is cut like the request's, so the profile and the listeners get the same
    // short name.
    const std::string name = CutName(answer.NickName);
    SetNickName(name);
    changeName(name);
}
