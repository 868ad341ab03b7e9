#pragma once

#include "game/matching/PlayerSkillStruct.h"

/// Makes up the two sides of a local match, from the profile and the tables.
namespace EXName::Matchmaking {

PlayerSkillStruct GetMyPlayerStruct();
/// An opponent of about the player's grading, in a role that is met at that grading.
PlayerSkillStruct RandomPlayer();
/// The same in a given role.
PlayerSkillStruct GetPlayer(int roleKind);
/// Equips an opponent at random; in the tutorial with nothing.
PlayerSkillStruct RandomSkill(int kind, int gradingLevel);

}  // namespace EXName::Matchmaking
