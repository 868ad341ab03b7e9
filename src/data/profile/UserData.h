#pragma once

#include "data/AwardItem.h"
#include "data/profile/DeviceCounters.h"
#include "data/profile/GoodsDatas.h"
#include "data/profile/TaskLocalData.h"
#include "data/tables/GameConfigData.h"
#include "engine/core/DateTime.h"
#include "frame/entry/TNMain.h"
#include "frame/patterns/Singletion.h"

namespace Kestova {

/// The account that is logged on.
struct UserInfoFromServer {
    uint32_t nIDUser = 0;
    std::string account;
    std::string password;
};

/// The player's profile: the stored record, and the rules by which it changes. Nothing here checks a balance; whoever
/// spends does that first.
class UserData final : public MKBasic::Common::Singletion<UserData> {
public:
    using GameState = Tonnel::Main::TNMain::GameState;

    /// Reads everything anew, for an account that has just logged on.
    void OnLogon(UserInfoFromServer account);
    /// Lets go of the account's record on the way back to the login.
    void OnBackLogine(GameState previous, GameState state);
    int UserId() const { return static_cast<int>(userInfoFromServer.nIDUser); }

    /// Tells the windows that something has changed.
    static void UpdateRoleData();
    void UpdateGold(int count);
    void UpdateCoupon(int count);

    // Skins: roles, balls and courts.

    /// Empty for a skin that the player cannot use.
    Ref<ProbationSkin> GetProbationSkin(int kind) const;
    /// Grants the skin for good, or for a time on top of any trial that is running.
    Ref<ProbationSkin> BuyProbationSkin(int kind, Ticks timeSpan, bool isIsPossess);
    /// Drops the trials that have run out.
    void UpdateProbationSkinData();
    void SetPlayerDefSkin();
    static bool IsUsable(const ProbationSkin& skin);

    // Level.

    void PlayersUpgrade(int exp);
    /// The rewards of the levels that have been reached and not yet paid.
    std::vector<AwardItem> UpdateLevleReawrd() const;
    /// Marks them as paid.
    void UpdateLevleReawrdCallBack();

    // Grading.

    /// The tier, sub-level and stars of a number of stars; -1 means the player's.
    XmlConfig::GradingData GetLocalGameData(int level = -1) const;
    /// The way back.
    static int GrtGradingLevel(const XmlConfig::GradingData& grading);
    static void UpdateGrading();
    void AddGradingLevel();
    /// Not in the lowest tier.
    void MinusGradingLevel();
    void SetGradingLevel(int level);

    // Skills.

    int GetSkillLevel(int kind) const;
    int GetSkillDebrisCount(int kind) const;
    void AddSkillDebris(int kind, int count);
    /// Spends fragments and gold on a level. With `exchange` the level stays, and a negative price pays for them.
    void UpGradeSkill(int kind, int subCount, int curGold, bool exchange);
    /// Whether the player could upgrade any skill now.
    bool DetectionSkillUnlock() const;
    /// Grants and equips the two skills that the tutorial shows, unless the profile came with its own.
    void GiveStarterSkills();

    // Daily tasks and activity chests.

    /// Draws new tasks when the day has changed, and says whether it has.
    bool UpdateTask();
    void RandomTask();
    /// Task 0 and others at random, as many as the table has.
    static std::vector<int> GetRangeTaskID(int num);
    void ChangeBoxState(int id, int state);
    int GetBobByID(int id) const;
    int GetUserTaskData(int id) const { return UserTaskData.Get(id); }
    void ADDUserTaskData(int id, int count) { UserTaskData.Add(id, count); }
    void SETUserTaskData(int id, int count) { UserTaskData.Set(id, count); }
    void ClearUserTaskData() { UserTaskData.Clear(); }

    // Other counters of the device.

    int GetSkillAdCount(int kind) const { return AdvertisingCountSkillDic.Get(kind); }
    void ADDAdvertisingCount_Skill(int kind, int count) { AdvertisingCountSkillDic.Add(kind, count); }
    int GetSkinAdCount(int kind) const { return AdvertisingCountSkinDic.Get(kind); }
    void ADDAdvertisingCount_Skin(int kind, int count) { AdvertisingCountSkinDic.Add(kind, count); }
    int GetUseRoleCount(int kind) const { return UseRoleCountDic.Get(kind); }
    void ADDUseRoleCount(int kind, int count) { UseRoleCountDic.Add(kind, count); }
    int GetUseSkillCount(int kind) const { return UseSkillCount.Get(kind); }
    void ADDUseSkillCount(int kind, int count) { UseSkillCount.Add(kind, count); }
    // Each reads its counters from the device, or starts them at 0 when none are stored, and writes them back.
    void InitAdvertisingCount_Skill();
    void InitAdvertisingCount_Skin();
    void InitUserTaskData();
    /// These two are not read at start-up.
    void InitUseRoleCountDic();
    void InitUseSkillCount();
    void SaveAdvertisingCount_Skill() const { AdvertisingCountSkillDic.Save(); }
    void SaveAdvertisingCount_Skin() const { AdvertisingCountSkinDic.Save(); }
    void SaveUseRoleCount() const { UseRoleCountDic.Save(); }
    void SaveUseSkillCount() const { UseSkillCount.Save(); }
    void SaveUserTaskData() const { UserTaskData.Save(); }

    // The tutorial's progress, and flags of the device.

    /// One character per lesson: "1" when it is done.
    static std::string GuideSaveKey();
    static void SetGuideSaveKey(const std::string& state);
    /// No lesson done.
    static std::string defineSaveGuideValue();

    /// A lesson beyond the last counts as done.
    static bool GetGuideIsComplete(int id);
    static void SaveGuideData(int kind);
    void SaveAllGuideData();
    /// The stored half of that, which a host may call before the game has started.
    static void SaveEveryLesson();
    static int SpecialScreenState();
    static void SetSpecialScreenState(int state);
    /// Whether a box of which there are only so many a day can still be bought.
    static bool IsShowShopRed();

    /// The server's time when the game started; the device's for as long as that is unknown.
    static DateTime GetToDay();
    /// Sunday is 0.
    static int GetDayOfWeek();

    /// What the profile tells the services above it and asks of them. The app fills this in before the first scene;
    /// without it the profile reports nothing and keeps the device's calendar.
    struct Services {
        /// An event for the reports, under this key.
        std::function<void(const std::string& key)> report;
        /// The server's calendar as it was when the game started, once it has answered: its date, and its day of the
        /// week with Sunday as 0.
        std::function<std::optional<std::pair<std::string, int>>()> serverToday;
        /// The player's new grading, for the rank board.
        std::function<void(int level)> sendGrading;
    };
    static inline Services services;

    std::unique_ptr<PlayerData> MyRoleData;
    UserInfoFromServer userInfoFromServer;
    OrderedMap<int, Ref<ProbationSkin>> CurUsableSkinDic;
    OrderedMap<int, Ref<SkillData>> CurUsableSkillDic;
    TaskLocalData taskLocalData;
    GoodsDatas goodsDatas;
    /// While the tutorial runs the player gains no level, grading or experience.
    bool isGuide = false;
    /// The real time at which the running match began.
    double EnterGameTime = 0;
    /// The level before and after the last `PlayersUpgrade`.
    std::array<int, 2> Upgrade{1, 1};

private:
    void Init() override;
    void ReadRecord();
    void OpenProfile();
    void OnFixationOneMinutes() { UpdateProbationSkinData(); }
    void SkinInfo(int kind) const;
    SInt* BoxState(int id) const;

    DeviceCounters AdvertisingCountSkillDic{"AdvertisingCount_Skill"};
    DeviceCounters AdvertisingCountSkinDic{"AdvertisingCount_skin"};
    DeviceCounters UseRoleCountDic{"useRoleCount"};
    DeviceCounters UseSkillCount{"useSkillCount"};
    DeviceCounters UserTaskData{"userTaskData"};
};

}  // namespace Kestova
