#pragma once

#include "data/AwardItem.h"
#include "data/league/LoaclDataTool.h"
#include "data/tables/PlayTables.h"
#include "frame/patterns/Singletion.h"

namespace Kestova {

/// The state of one of the league's rewards, as it is stored.
enum LeagueClaim { LeagueLocked = 0, LeagueClaimable = 1, LeagueClaimed = 2 };

/// The player's league week. It stays on the device.
struct SuperLeagueStruct : LoaclDataTool<SuperLeagueStruct> {
    static constexpr int Unset = INT32_MIN;

    SuperLeagueStruct() { GetSaveData(); }

    /// The id of the week's tier.
    int level = Unset;
    int DayOfWeek = Unset;
    /// Starts at the games of all open days, and every game played counts on top of that.
    int weekAllGameCount = 0;
    int weekWinAllCount = 0;
    int curGameCount = 0;
    int curWinGameCount = 0;
    /// The day's boxes, like "[2][1][0]".
    std::string winBoxState;
    int weekBox = LeagueLocked;
    int participation = LeagueLocked;
    /// The date of the last check, which tells whether a day or a week has gone by.
    std::string resetDate;

    void Fields(auto& field) {
        field("level", level);
        field("DayOfWeek", DayOfWeek);
        field("weekAllGameCount", weekAllGameCount);
        field("weekWinAllCount", weekWinAllCount);
        field("curGameCount", curGameCount);
        field("curWinGameCount", curWinGameCount);
        field("winBoxState", winBoxState);
        field("weekBox", weekBox);
        field("participation", participation);
        field("resetDate", resetDate);
    }
};

/// The rules of the weekly league. Its week begins on Tuesday, and on Monday the week's reward is paid.
class SuperLeagueData final : public MKBasic::Common::Singletion<SuperLeagueData> {
public:
    /// None before the first check, and for a grading that fits no tier. The other questions are then a `Failure`.
    const XmlConfig::SuperLeagueItem* curGameConfig() const;
    /// Whether the league is open on that day of the week.
    bool CurDayDispark(int dayOfWeek) const { return Tier().leagueSwitch.at(dayOfWeek) == 0; }
    int CurDayGameCount() const { return Tier().num; }
    bool CurDayCountFill() const { return DataStruct.curGameCount >= CurDayGameCount(); }
    int CurWeekWinPro() const;
    static bool CurDayIsSettle();

    /// Begins a new week and a new day when they have come.
    void DetectionDataUpdate();
    void UpdateResetWeekData();
    void UpdateResetDayData();
    /// Counts a game, as long as the day's number has not been played.
    void SettleGame(bool isWin);

    /// Empty until `UpdateBoxState` has run today.
    std::vector<int> GetWinBoxState() const;
    void UpdateBoxState();
    void SetBoxData(const std::vector<int>& states);

    // Each shows its reward, or a toast that says why not. The reward is taken when the player confirms it.
    void GetDayWinReward(int boxIndex);
    void GetDayReward();
    void GetWeekReward();

    SuperLeagueStruct DataStruct;
    Event<int> OnGetReward;
    Event<> OnGetDayReward;
    Event<> OnGetWeekReward;

    /// Shows a reward in the award pop-up, which grants it when the player confirms, and then runs the action. The
    /// app fills this in before the first scene.
    static inline std::function<void(std::vector<AwardItem> items, const std::string& title, Action onClose)> ShowAward;

private:
    const XmlConfig::SuperLeagueItem& Tier() const;
    static void GetReward(int rewardType, int count, Action action);
    Action MarkClaimed(int& state, Event<>& notice);
};

}  // namespace Kestova
