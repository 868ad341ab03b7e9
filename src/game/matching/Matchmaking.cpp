/*
 * Makes up the two sides of a local match: the player's from the profile, the opponent's from
 * random draws around the player's grading. RandomPlayer and GetPlayer both settle a role and a
 * grading level, then pass through RandomSkill for the skills. Results are built from the profile
 * and the loaded tables as they stand at the call, and nothing is kept here between calls.
 */
#include "game/matching/Matchmaking.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"

namespace EXName::Matchmaking {
namespace {

using namespace Kestova;

/// In stars. Drawn opponents may be twice as far above the player as below.
constexpr int GradingSpread = 10;
constexpr int SkillLevels = 10;

// Callers put their own floor under this: 0 for the player, 1 for an opponent.
int MyGrading() {
    return UserData::Instance().MyRoleData->gradingLevel.Value();
}

int DrawSkill(std::string_view group) {
    const auto skillDic =
        XmlConfig::GroupBy(GameConfigMgr::SkillsUpgrading->GameSkills, &XmlConfig::GameSkill::skillLevel);
    return Random::Pick(skillDic.At(std::string(group)))->Kind;
}

// A skill that is not among the usable ones counts as level 0.
int OwnedLevel(int skill) {
    const Ref<SkillData>* owned = UserData::Instance().CurUsableSkillDic.Find(skill);
    return owned ? (*owned)->Level.Value() : 0;
}

}  // namespace

PlayerSkillStruct GetMyPlayerStruct() {
    const PlayerData& profile = *UserData::Instance().MyRoleData;
    return {.kind = profile.curRoleKind.Value(),
            .gradingLevel = std::max(MyGrading(), 0),
            .curMediumSkill = profile.curMediumSkill.Value(),
            .curMediumSkillLevel = OwnedLevel(profile.curMediumSkill.Value()),
            .curCommonSkill = profile.curCommonSkill.Value(),
            .curCommonSkillLevel = OwnedLevel(profile.curCommonSkill.Value())};
}

PlayerSkillStruct RandomPlayer() {
    const XmlConfig::GradingData tier = UserData::Instance().GetLocalGameData();
    const auto& rows = GameConfigMgr::GameData->GameMatchingAIDic.At(tier.kind);
    // GradingCount starts at 1 and rows at 0. With 3 rows, a count of 5 gives 4 and is cut to the
    // last row, 2.
    const int row = Clamp(tier.GradingCount - 1, 0, static_cast<int>(rows.size()) - 1);
    const int role = Random::Pick(rows.at(row)->Probability);
    return RandomSkill(role, std::max(MyGrading() + Random::Range(-GradingSpread, 2 * GradingSpread), 1));
}

PlayerSkillStruct GetPlayer(int roleKind) {
    const int grading = MyGrading() + Random::Range(-GradingSpread, GradingSpread);
    return RandomSkill(roleKind, Clamp(grading, 1, GameConfigMgr::GameData->GradingCount));
}

PlayerSkillStruct RandomSkill(int kind, int gradingLevel) {
    PlayerSkillStruct player{.kind = kind, .gradingLevel = gradingLevel};
    // The skills stay 0 here, which means none.
    if (UserData::Instance().isGuide) return player;
    player.curCommonSkill = DrawSkill(XMLTypeDefine::CommonSkill);
    player.curCommonSkillLevel = Random::Range(0, SkillLevels);
    player.curMediumSkill = DrawSkill(XMLTypeDefine::MediumSkill);
    player.curMediumSkillLevel = Random::Range(0, SkillLevels);
    return player;
}

}  // namespace EXName::Matchmaking
