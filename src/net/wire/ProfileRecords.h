/*
 * Describes the profile and its changes as records whose Fields methods hand each member, by name
 * and in a fixed order, to a visitor, so that one listing serves whoever walks the record.
 * UserData holds the amounts themselves. UserDataChange mirrors it, with a ListChange in place of
 * each list and a bit of changeType for each block. The list items also offer Block, Key and
 * Values, through which the templates of ProfileChanges.h treat the different lists alike.
 */
#pragma once

#include <tuple>

#include "net/wire/Packet.h"

/// The profile as the platform server keeps it, and the differences by which a client changes it.
namespace KestovaTCP {

/// The blocks that a change holds.
enum ChangeType : uint32_t {
    // Each block has one bit, so a sum names a set: 5 is Base and Skill. The bits do not follow
    // the order in which the blocks are visited.
    UserDataType_Null = 0,
    UserDataType_Base = 1,
    UserDataType_Standings = 2,
    UserDataType_Skill = 4,
    UserDataType_Task = 8,
    UserDataType_Goods = 16,
    UserDataType_Role = 32,
    UserDataType_Skin = 64,
    UserDataType_Account = 128,
    UserDataType_RoleSkill = 256,
    UserDataType_RoleTalent = 512,
    UserDataType_SuperLeague = 1024,
    // Sets all 32 bits, those without a block too.
    MemberType_All = UINT32_MAX,
};

// In a change the numbers are differences: playerGold going from 150 to 100 travels as -50, and 0
// leaves it alone. As an empty name means no change, a change cannot say that the name became
// empty.
struct PlayerData {
    /// Cut to 65 UTF-16 units on the wire. In a change it is empty unless it changed.
    std::string name;
    int32_t level = 0;
    int32_t levelAward = 0;
    int32_t exp = 0;
    int32_t playerGold = 0;
    int32_t playerCoupon = 0;
    int32_t gradingLevel = 0;
    int32_t curRoleKind = 0;
    int32_t curBallSkin = 0;
    int32_t curSceneSkin = 0;
    int32_t curCommonSkill = 0;
    int32_t curMediumSkill = 0;
    int32_t boxState0 = 0;
    int32_t boxState1 = 0;
    int32_t boxState2 = 0;
    /// In ticks of 100 ns since the start of year 1.
    int64_t taskUpdateTime = 0;

    void Fields(auto& field) {
        // The third argument concerns the packet form. A visitor with no use for it has to accept
        // it all the same, as the one in ForEachInt does with its `auto...`.
        field("name", name, MKBasic::Net::FixedChars{65});
        field("level", level);
        field("levelAward", levelAward);
        field("exp", exp);
        field("playerGold", playerGold);
        field("playerCoupon", playerCoupon);
        field("gradingLevel", gradingLevel);
        field("curRoleKind", curRoleKind);
        field("curBallSkin", curBallSkin);
        field("curSceneSkin", curSceneSkin);
        field("curCommonSkill", curCommonSkill);
        field("curMediumSkill", curMediumSkill);
        field("boxState0", boxState0);
        field("boxState1", boxState1);
        field("boxState2", boxState2);
        // As it has 64 bits, ForEachInt passes over it, just as it does over the name. Code that
        // combines two blocks through ForEachInt must handle both by itself.
        field("taskUpdateTime", taskUpdateTime);
    }
};

// All fields are int32_t, so ForEachInt reaches the whole block. A field of another type would be
// left out without an error.
struct StandingsData {
    int32_t allGameCounts = 0;
    int32_t winGameCounts = 0;
    int32_t whupCounts = 0;
    int32_t springCounts = 0;
    int32_t strikeBackCounts = 0;

    void Fields(auto& field) {
        field("allGameCounts", allGameCounts);
        field("winGameCounts", winGameCounts);
        field("whupCounts", whupCounts);
        field("springCounts", springCounts);
        field("strikeBackCounts", strikeBackCounts);
    }
};

/// Whose profile it is. Our server fills in nothing but the user id.
struct AccountData {
    std::string account;
    std::string pwd;
    // The one field here that ForEachInt would visit; the others are strings.
    int32_t userid = 0;
    std::string mobile;
    std::string machine;

    void Fields(auto& field) {
        // These limits count bytes, unlike that of PlayerData::name, which counts UTF-16 units.
        field("account", account, MKBasic::Net::FixedBytes{33});
        field("pwd", pwd, MKBasic::Net::FixedBytes{33});
        field("userid", userid);
        field("mobile", mobile, MKBasic::Net::FixedBytes{12});
        field("machine", machine, MKBasic::Net::FixedBytes{33});
    }
};

// In a change even the fields that are not amounts are differences: dayOfWeek going from 6 to 1
// travels as -5. winBoxState is subtracted as one number and not state by state: states 0, 1 and 2
// give the pairs 01, 02 and 03, so 10203, and raising the last state by 1 travels as 1.
struct SuperLeagueData {
    int32_t level = 0;
    int32_t dayOfWeek = 0;
    int32_t weekAllGameCount = 0;
    int32_t weekWinAllCount = 0;
    int32_t curGameCount = 0;
    int32_t curWinGameCount = 0;
    /// Three states, each plus 1 in two decimal digits; 0 for none.
    int32_t winBoxState = 0;
    int32_t weekBox = 0;
    int32_t participation = 0;

    void Fields(auto& field) {
        field("level", level);
        field("dayOfWeek", dayOfWeek);
        field("weekAllGameCount", weekAllGameCount);
        field("weekWinAllCount", weekWinAllCount);
        field("curGameCount", curGameCount);
        field("curWinGameCount", curWinGameCount);
        field("winBoxState", winBoxState);
        field("weekBox", weekBox);
        field("participation", participation);
    }
};

// The lists. An item is known by its `Key`; an update carries that and the differences of its `Values`.

struct SkillData {
    struct Skill {
        // Ties the item type to its bit, so that code that knows only the type can mark the right
        // block with MakeMask.
        static constexpr ChangeType Block = UserDataType_Skill;

        int32_t kind = 0;
        int32_t level = 0;
        int32_t curCount = 0;

        void Fields(auto& field) {
            field("kind", kind);
            field("level", level);
            field("curCount", curCount);
        }
        // Returns copies, so that the predicate of HasKeyOf stays valid even when the list that
        // held the item is altered.
        auto Key() const { return std::tuple(kind); }
        // Returns references, through which CombineValues writes into the item. The key is left
        // out and so survives Difference: {3, 4, 10} against an earlier {3, 2, 12} gives {3, 2,
        // -2}.
        auto Values() { return std::tie(level, curCount); }
    };

    std::vector<Skill> skillList;

    void Fields(auto& field) { field("skillList", skillList); }
};

struct TaskData {
    struct Task {
        static constexpr ChangeType Block = UserDataType_Task;

        int32_t id = 0;
        int32_t pro = 0;
        int32_t state = 0;

        void Fields(auto& field) {
            field("id", id);
            field("pro", pro);
            field("state", state);
        }
        auto Key() const { return std::tuple(id); }
        // The state is a difference too: going from 2 to 0 travels as -2.
        auto Values() { return std::tie(pro, state); }
    };

    std::vector<Task> taskList;

    void Fields(auto& field) { field("taskList", taskList); }
};

struct GoodsData {
    struct GoodItem {
        static constexpr ChangeType Block = UserDataType_Goods;

        int32_t id = 0;
        int32_t count = 0;

        void Fields(auto& field) {
            field("id", id);
            field("count", count);
        }
        auto Key() const { return std::tuple(id); }
        // A tuple of one reference, since std::apply needs a tuple even for a single value.
        auto Values() { return std::tie(count); }
    };

    std::vector<GoodItem> goodItemList;

    void Fields(auto& field) { field("goodItemList", goodItemList); }
};

struct RoleData {
    struct Role {
        static constexpr ChangeType Block = UserDataType_Role;

        int32_t id = 0;
        int32_t type = 0;
        int32_t value = 0;

        void Fields(auto& field) {
            field("id", id);
            field("type", type);
            field("value", value);
        }
        // Both parts make the key, so {1, 2} and {1, 3} are separate items, and an update for one
        // leaves the other alone.
        auto Key() const { return std::tuple(id, type); }
        auto Values() { return std::tie(value); }
    };

    std::vector<Role> roleList;

    void Fields(auto& field) { field("roleList", roleList); }
};

struct ProbationSkinData {
    struct Skin {
        static constexpr ChangeType Block = UserDataType_Skin;

        int32_t kind = 0;
        int64_t time = 0;
        int32_t isPossess = 0;

        void Fields(auto& field) {
            field("kind", kind);
            field("time", time);
            field("isPossess", isPossess);
        }
        auto Key() const { return std::tuple(kind); }
        // The two differ in width. CombineValues pairs each with its counterpart of the same type,
        // so time wraps at 64 bits and isPossess at 32.
        auto Values() { return std::tie(time, isPossess); }
    };

    std::vector<Skin> probationSkinList;

    void Fields(auto& field) { field("probationSkinList", probationSkinList); }
};

struct SkillSlotsData {
    struct SkillSlotsKind {
        static constexpr ChangeType Block = UserDataType_RoleSkill;

        int32_t roleID = 0;
        int32_t skillID = 0;

        void Fields(auto& field) {
            field("roleID", roleID);
            field("skillID", skillID);
        }
        auto Key() const { return std::tuple(roleID, skillID); }
        // The whole item is its key, so an update has nothing to carry. Replacing skill 4 of role
        // 1 by skill 7 takes a deletion of {1, 4} and an insertion of {1, 7}.
        auto Values() { return std::tie(); }
    };

    std::vector<SkillSlotsKind> skillSlotsKindList;

    void Fields(auto& field) { field("skillSlotsKindList", skillSlotsKindList); }
};

struct TalentSkillData {
    struct TalentItem {
        static constexpr ChangeType Block = UserDataType_RoleTalent;

        int32_t roleID = 0;
        int32_t skillPos = 0;
        int32_t talentSkillID = 0;

        void Fields(auto& field) {
            field("roleID", roleID);
            field("skillPos", skillPos);
            field("talentSkillID", talentSkillID);
        }
        auto Key() const { return std::tuple(roleID, skillPos); }
        // An id, yet it travels as a difference like any other value: 12 replaced by 7 is -5. It
        // makes sense only when added to the id that the receiver holds.
        auto Values() { return std::tie(talentSkillID); }
    };

    std::vector<TalentItem> talentItemList;

    void Fields(auto& field) { field("talentItemList", talentItemList); }
};

/// The whole profile.
struct UserData {
    PlayerData playerData;
    StandingsData standingsData;
    // ListOf finds a list by its item type through std::get, which compiles only if that type
    // occurs once. Another list therefore needs an item type of its own, and a place in
    // ForEachList and in both ListOf functions.
    SkillData skillData;
    TaskData taskData;
    GoodsData goodsData;
    RoleData roleData;
    ProbationSkinData probationSkinData;
    AccountData accountData;
    SkillSlotsData skillSlotsData;
    TalentSkillData talentSkillData;
    SuperLeagueData superLeagueData;

    // No block is masked here, so a visitor is handed all of them, empty or not.
    void Fields(auto& field) {
        field("playerData", playerData);
        field("standingsData", standingsData);
        field("skillData", skillData);
        field("taskData", taskData);
        field("goodsData", goodsData);
        field("roleData", roleData);
        field("probationSkinData", probationSkinData);
        // Comes before the skill slots here but after the talents in UserDataChange, so the two
        // orders cannot be copied from each other.
        field("accountData", accountData);
        field("skillSlotsData", skillSlotsData);
        field("talentSkillData", talentSkillData);
        field("superLeagueData", superLeagueData);
    }
};

template <class Item>
struct ListChange {
    // An insertion replaces the item of its key, so its values are the full ones.
    std::vector<Item> insert;
    // EraseKey looks at the key alone; the values of these items do not matter to it.
    std::vector<Item> del;
    // Updates come after insertions, so both may name one key: an insertion of goods {7, 3} with
    // an update {7, 2} ends at a count of 5.
    std::vector<Item> update;

    void Fields(auto& field) {
        // The order of the fields is not that of application, in which deletions come first. A key
        // in both `del` and `insert` therefore ends up in the list.
        field("insert", insert);
        field("del", del);
        field("update", update);
    }
};

using SkillDataChange = ListChange<SkillData::Skill>;
using TaskDataChange = ListChange<TaskData::Task>;
using GoodsDataChange = ListChange<GoodsData::GoodItem>;
using RoleDataChange = ListChange<RoleData::Role>;
using ProbationSkinDataChange = ListChange<ProbationSkinData::Skin>;
using SkillSlotsDataChange = ListChange<SkillSlotsData::SkillSlotsKind>;
using TalentSkillDataChange = ListChange<TalentSkillData::TalentItem>;

/// What has changed in a profile. Every number in it that is no key is a difference.
struct UserDataChange {
    // Starts with no block marked. Filling a block does not set its bit; whoever fills it must
    // also call MakeMask.
    uint32_t changeType = 0;
    PlayerData playerData;
    StandingsData standingsData;
    SkillDataChange skillDataChange;
    TaskDataChange taskDataChange;
    GoodsDataChange goodsDataChange;
    RoleDataChange roleDataChange;
    ProbationSkinDataChange probationSkinDataChange;
    SkillSlotsDataChange skillSlotsDataChange;
    TalentSkillDataChange talentSkillDataChange;
    AccountData accountData;
    SuperLeagueData superLeagueData;
    /// Never 0 in what the game sends, so that the server applies each record once however often it comes; in the
    /// server's answer, the record that it now holds.
    uint64_t recordId = 0;

    void Fields(auto& field) {
        using MKBasic::Net::Masked;
        // Has to come first: each Masked below is built from the value that changeType has at that
        // moment, so a visitor that reads must have filled it in by then.
        field("changeType", changeType);
        field("playerData", playerData, Masked{changeType, UserDataType_Base});
        field("standingsData", standingsData, Masked{changeType, UserDataType_Standings});
        field("skillDataChange", skillDataChange, Masked{changeType, UserDataType_Skill});
        field("taskDataChange", taskDataChange, Masked{changeType, UserDataType_Task});
        field("goodsDataChange", goodsDataChange, Masked{changeType, UserDataType_Goods});
        field("roleDataChange", roleDataChange, Masked{changeType, UserDataType_Role});
        field("probationSkinDataChange", probationSkinDataChange, Masked{changeType, UserDataType_Skin});
        field("skillSlotsDataChange", skillSlotsDataChange, Masked{changeType, UserDataType_RoleSkill});
        field("talentSkillDataChange", talentSkillDataChange, Masked{changeType, UserDataType_RoleTalent});
        field("accountData", accountData, Masked{changeType, UserDataType_Account});
        field("superLeagueData", superLeagueData, Masked{changeType, UserDataType_SuperLeague});
        // Has no mask, so it is handed over whatever changeType says, and it stays last, as
        // Trailing marks the end of the record.
        field("recordId", recordId, MKBasic::Net::Trailing{});
    }
    // Adds bits and clears none, so blocks may be marked in any order and more than once: Base,
    // then Skill, gives 1 | 4 = 5.
    void MakeMask(ChangeType type) { changeType |= type; }
};

}  // namespace KestovaTCP
