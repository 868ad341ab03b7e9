#pragma once

#include "engine/core/EnumNames.h"
#include "frame/helpers/Direction.h"

// The enumerations that tables, profile, matches and windows share. Their numbers are stored and sent.
namespace Kestova {

enum class EAttackBallType : unsigned char { None, FootAttack, HeadAttack, SmashAttack, UltimateSkill };
ENUM_NAMES(EAttackBallType, None, FootAttack, HeadAttack, SmashAttack, UltimateSkill)

enum class EAwardType { Gold, RoleSkin, BallSkin, SceneSkin, Skill, Grading, Coupon, Goods };
ENUM_NAMES(EAwardType, Gold, RoleSkin, BallSkin, SceneSkin, Skill, Grading, Coupon, Goods)

enum class GoodsType { Experience = 1, Other = 2 };

enum class TalentType { SkillSlots = 10, Energy, QinZhongQiu, RenQiZhuChang, ChanQiu };

enum class GameLanguage { English, Chinese };
ENUM_NAMES(GameLanguage, English, Chinese)

/// From the tutorial's opponent up: beginner, easy, medium, hard, expert, nightmare. The AI table goes by the names.
enum class AILevelStr { 引导, 菜鸟, 简单, 中等, 困难, 高手, 噩梦 };
ENUM_NAMES(AILevelStr, 引导, 菜鸟, 简单, 中等, 困难, 高手, 噩梦)

/// The screen that a step of the tutorial is shown on.
enum class EGuideView { None, UIHall, UIGame, UISkill };
enum class EGuideType { None, hint, hintClick, constraint, nextStep };

}  // namespace Kestova
