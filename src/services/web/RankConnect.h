#pragma once

#include <map>

#include "services/web/NetMgr.h"
#include "services/wire/WebMessages.h"

/// The leaderboards' client: it submits values, fetches and keeps the boards, and tells the web side the player's name
/// and country.
class RankConnect final : public Object {
public:
    using Rows = std::vector<GameRankListInfo>;

    /// In place of a user id.
    static constexpr int OwnUser = -1;

    explicit RankConnect(MKBasic::Common::NetMgr& rankChannel);

    void SendRequest(float value, RankType type, int userid) const;
    /// Asks for a board, unless it was asked for in the last minute and `questnew` is off.
    void SendQuest(bool questnew, RankType rankType, int userid);
    /// A long name is cut, and an empty one is not sent.
    void ChangeName(const std::string& name) const;
    void SendCountryID(int countryID) const;

    // Null before the board's first answer. The own row has no name.
    const Rows* GetListInfo(RankType type) const { return AllRankDataDic.Find(type); }
    const GameRankListInfo* GetMyRankInfo(RankType type) const { return MyRankDataDic.Find(type); }

    /// The profile's.
    static std::string NickName();
    static void SetNickName(const std::string& name);
    static int CountryID();

    Event<const Rows&> afterGetResult;
    Event<RankType> OnGetResult;
    /// For a rename only.
    Event<const std::string&> changeName;
    Event<int> changeCountry;

private:
    void RankQuestCallBack(const GameRankList& board);
    void CountryBack(const ::CountryBack& answer);
    void ChangeNameBack(const ::ChangeNameBack& answer);

    Ref<MKBasic::Common::NetMgr> channel;
    OrderedMap<RankType, Rows> AllRankDataDic;
    OrderedMap<RankType, GameRankListInfo> MyRankDataDic;
    /// The game time before which a board is not asked for again.
    std::map<RankType, double> RankCD;
};
