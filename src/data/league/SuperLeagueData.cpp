/*
 * Keeps a player's league record and pays out its rewards. DetectionDataUpdate starts a new day or
 * week, SettleGame counts a finished game, and UpdateBoxState turns the day's wins into claimable
 * boxes. The reward methods check the record, answer with a toast when nothing is due, and
 * otherwise show the award with a callback that marks it claimed. They all share DataStruct, which
 * is saved after it changes.
 */
#include "data/league/SuperLeagueData.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"

namespace Kestova {
namespace {

constexpr int Monday = 1;
constexpr int Tuesday = 2;
// Saved box states with any other number of groups are discarded by GetWinBoxState.
constexpr size_t BoxCount = 3;
constexpr int MostToasts = 5;

enum LeagueText {
    TomorrowText = 4511,
    TooFewWinsText = 4520,
    TooFewGamesText = 4521,
    NotSettlementDayText = 4522,
    RateTooLowText = 4523,
    BoxTitle = 4524,
};

// Goes back to the latest Tuesday. Tuesday gives 0 days and Monday (1 - 2 + 7) % 7 = 6, so Monday,
// the settlement day, closes a week. Adding 7 keeps the remainder from going negative.
DateTime WeekStart(DateTime day) {
    return day.Date() - std::chrono::days((day.DayOfWeek() - Tuesday + 7) % 7);
}

void Toast(LeagueText text) {
    Tonnel::Core::GameMainKestova::Ins->WinMgr->ShowSimpleMsg(Util::LoadLibrary(text), MostToasts);
}

}  // namespace

// Callers must allow for null, since a week reset leaves the level Unset when no tier fits.
const XmlConfig::SuperLeagueItem* SuperLeagueData::curGameConfig() const {
    return RowOf(GameConfigMgr::SuperLeague->SuperLeagueItemDic, DataStruct.level);
}

const XmlConfig::SuperLeagueItem& SuperLeagueData::Tier() const {
    if (!curGameConfig()) Fail("the league has no tier");
    return *curGameConfig();
}

// Whole percent, rounded down: 2 wins in 3 games give 66. Without games it is 0, which also avoids
// dividing by zero.
int SuperLeagueData::CurWeekWinPro() const {
    if (DataStruct.weekWinAllCount <= 0 || DataStruct.weekAllGameCount <= 0) return 0;
    return DataStruct.weekWinAllCount * 100 / DataStruct.weekAllGameCount;
}

bool SuperLeagueData::CurDayIsSettle() {
    return UserData::GetDayOfWeek() == Monday;
}

// Does nothing more once the day is recorded. The old date is read before it is overwritten,
// because it decides whether the week changed too; an unreadable one counts as a new week. The
// resets save the new date.
void SuperLeagueData::DetectionDataUpdate() {
    const DateTime today = UserData::GetToDay().Date();
    const std::optional<DateTime> last = DateTime::TryParse(DataStruct.resetDate);
    if (last == today) return;
    DataStruct.resetDate = fmt::format("{}-{}-{}", today.Year(), today.Month(), today.Day());
    if (!last || WeekStart(*last) != WeekStart(today)) UpdateResetWeekData();
    UpdateResetDayData();
}

void SuperLeagueData::UpdateResetWeekData() {
    const int grading = UserData::Instance().MyRoleData->gradingLevel.Value();
    const auto& tiers = GameConfigMgr::SuperLeague->SuperLeagueItems;
    const auto tier = std::ranges::find_if(tiers, [grading](const auto& row) { return row.dan.Includes(grading); });
    const bool fits = tier != tiers.end();
    DataStruct.level = fits ? tier->id : SuperLeagueStruct::Unset;
    // The total need not start at 0: two zeros in leagueSwitch and a num of 5 make it 10. Five
    // wins in the next five games then give 500 / 15, or 33 percent.
    DataStruct.weekAllGameCount = fits ? static_cast<int>(std::ranges::count(tier->leagueSwitch, 0)) * tier->num : 0;
    DataStruct.weekWinAllCount = 0;
    DataStruct.weekBox = LeagueLocked;
    DataStruct.SaveData();
}

void SuperLeagueData::UpdateResetDayData() {
    DataStruct.DayOfWeek = UserData::GetDayOfWeek();
    DataStruct.curGameCount = 0;
    DataStruct.curWinGameCount = 0;
    DataStruct.winBoxState.clear();
    DataStruct.participation = LeagueLocked;
    DataStruct.SaveData();
}

// Games past the day's quota change neither the day's counts nor the weekly rate.
void SuperLeagueData::SettleGame(bool isWin) {
    if (CurDayCountFill()) return;
    ++DataStruct.weekAllGameCount;
    ++DataStruct.curGameCount;
    if (isWin) {
        ++DataStruct.weekWinAllCount;
        ++DataStruct.curWinGameCount;
    }
    DataStruct.SaveData();
}

// Reads text such as "[0][1][0]". An unreadable group counts as locked, and an empty result means
// that no states are stored.
std::vector<int> SuperLeagueData::GetWinBoxState() const {
    std::vector<int> states;
    for (const std::string& group : Util::GetBracket(DataStruct.winBoxState)) {
        states.push_back(TryParse<int>(group).value_or(LeagueLocked));
    }
    return states.size() == BoxCount ? states : std::vector<int>();
}

void SuperLeagueData::UpdateBoxState() {
    const std::vector<int>& thresholds = Tier().matchWon;
    std::vector<int> states = GetWinBoxState();
    states.resize(thresholds.size(), LeagueLocked);
    for (size_t box = 0; box < states.size(); ++box) {
        // Only locked boxes move, so a claimed one is never offered again that day. With
        // thresholds 1, 3, 5 and 3 wins, the first two open.
        if (states[box] == LeagueLocked && thresholds[box] <= DataStruct.curWinGameCount) states[box] = LeagueClaimable;
    }
    SetBoxData(states);
}

void SuperLeagueData::SetBoxData(const std::vector<int>& states) {
    DataStruct.winBoxState.clear();
    for (const int state : states) DataStruct.winBoxState += fmt::format("[{0}]", state);
    DataStruct.SaveData();
}

void SuperLeagueData::GetDayWinReward(int boxIndex) {
    std::vector<int> states = GetWinBoxState();
    const int state = states.empty() ? LeagueLocked : states.at(boxIndex);
    if (state != LeagueClaimable) return Toast(state == LeagueClaimed ? TomorrowText : TooFewWinsText);

    states[boxIndex] = LeagueClaimed;
    // The claim is stored only when this callback runs. It holds its own copy of the states,
    // because the local is gone by then.
    const auto take = [this, states, boxIndex] {
        SetBoxData(states);
        OnGetReward(boxIndex);
    };
    GetReward(Tier().rewardType.at(boxIndex), Tier().rewardItems.at(boxIndex), {this, take});
}

void SuperLeagueData::GetDayReward() {
    if (DataStruct.participation == LeagueClaimed) return Toast(TomorrowText);
    if (!CurDayCountFill()) return Toast(TooFewGamesText);
    GetReward(Tier().joinRewardType, Tier().joinRewardNum, MarkClaimed(DataStruct.participation, OnGetDayReward));
}

void SuperLeagueData::GetWeekReward() {
    if (!CurDayIsSettle()) return Toast(NotSettlementDayText);
    if (DataStruct.weekBox == LeagueClaimed) return;
    const XmlConfig::SuperLeagueItem& tier = Tier();
    // Searches from the last condition down, so with 30, 50, 80 and a rate of 66 the second reward
    // is paid. The index is tested before it is decremented, so the loop ends cleanly at 0 and an
    // empty list falls through to the toast.
    for (size_t index = tier.rewardCondition.size(); index-- > 0;) {
        if (tier.rewardCondition[index] > CurWeekWinPro()) continue;
        return GetReward(tier.winningRewardsType.at(index), tier.winningRewards.at(index),
                         MarkClaimed(DataStruct.weekBox, OnGetWeekReward));
    }
    Toast(RateTooLowText);
}

// The callback keeps references to both arguments, so they must outlive it; callers pass members.
// Saving comes before the notice, so listeners find the claim recorded.
Action SuperLeagueData::MarkClaimed(int& state, Event<>& notice) {
    const auto mark = [this, &state, &notice] {
        state = LeagueClaimed;
        DataStruct.SaveData();
        notice();
    };
    return {this, mark};
}

void SuperLeagueData::GetReward(int rewardType, int count, Action action) {
    const AwardItem reward{.type = static_cast<EAwardType>(rewardType), .level = 1, .num = count};
    ShowAward({reward}, Util::LoadLibrary(BoxTitle), std::move(action));
}

}  // namespace Kestova
