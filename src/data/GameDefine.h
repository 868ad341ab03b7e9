/*
 * Fixes the spelling of texts that the program shares with its assets: collider keys, stroke and
 * animation names, clip event arguments, asset paths and table words. Each text is a string_view
 * over a literal, set at compile time, so reading one allocates nothing and depends on no start-up
 * order. Nothing here checks a text against the assets, so a changed letter still compiles and
 * shows only when a lookup at run time finds no match. Paths with {0} are patterns that must be
 * formatted before loading; the other paths are complete.
 */
#pragma once

#include <string_view>

/// Names that code, templates, clips and tables agree on.
namespace GameDefine {

inline constexpr float PlaneHight = 0;

// Keys of the court's colliders.
inline constexpr std::string_view Collider_Ball = "Collider_Ball";
// Begins with the whole text of Collider_Ball, so a test by prefix or substring would match both
// keys. Compare the full text.
inline constexpr std::string_view Collider_Ball_Cloned = "Collider_Ball_Cloned";
inline constexpr std::string_view BallNet = "BallNet";
inline constexpr std::string_view LeftPlane = "LeftPlane";
inline constexpr std::string_view RightPlane = "RightPlane";
inline constexpr std::string_view LeftAirWall = "LeftAirWall";
inline constexpr std::string_view RightAirWall = "RightAirWall";

// Strokes.
inline constexpr std::string_view KEY_Skill_HeadAttack = "HeadAttack";
// The three stroke texts equal the animation states of the same strokes below and the names in
// EAttackBallType, so one text can stand for all of them. Changing one side alone breaks that
// match.
inline constexpr std::string_view KEY_Skill_FootAttack = "FootAttack";
inline constexpr std::string_view KEY_Skill_SmashAttack = "SmashAttack";

// Animation states and parameters.
inline constexpr std::string_view AnimState_HeadAttack = "HeadAttack";
inline constexpr std::string_view AnimState_FootAttack = "FootAttack";
inline constexpr std::string_view AnimState_SmashAttack = "SmashAttack";
inline constexpr std::string_view AnimState_Standby = "Standby";
inline constexpr std::string_view AnimState_UltimateSkill = "UltimateSkill";
inline constexpr std::string_view AnimState_Move = "Move";
inline constexpr std::string_view AnimState_MoveBlend = "MoveBlend";
inline constexpr std::string_view AnimState_Provocation = "Provocation";
inline constexpr std::string_view AnimState_Hit = "Hit";
// This text and the next are pinyin for victory and defeat, unlike the English state names above.
// Look for these spellings in the animations, not for Win or Lose.
inline constexpr std::string_view AnimState_Win = "shengli";
inline constexpr std::string_view AnimState_Lose = "shibai";

// Clip events: the call, and its arguments.
inline constexpr std::string_view KEY_ANIM_EVENT_FUNCTION = "AnimKey";
inline constexpr std::string_view KEY_ANIM_EVENT_ENTER = "Skill_Enter";
inline constexpr std::string_view KEY_ANIM_EVENT_OVER = "Skill_Over";
// Skill_Enter and Skill_Over are prefixes of this text and the next, so events have to be told
// apart by the whole argument.
inline constexpr std::string_view KEY_ANIM_EVENT_ENTER_C = "Skill_Enter_Collider";
inline constexpr std::string_view KEY_ANIM_EVENT_OVER_C = "Skill_Over_Collider";
// Here the _C of the constant is not part of the text: a clip has to say Anim_Move_Start or
// Anim_Move_End.
inline constexpr std::string_view KEY_ANIM_Move_Start_C = "Anim_Move_Start";
inline constexpr std::string_view KEY_ANIM_Move_End_C = "Anim_Move_End";
// From here to the end of the group each text repeats its constant's own name, prefix included.
// Renaming a constant is harmless to the clips as long as its text stays as it is.
inline constexpr std::string_view KEY_ANIM_EVENT_LimitMove = "KEY_ANIM_EVENT_LimitMove";
inline constexpr std::string_view KEY_ANIM_EVENT_CancelLimitMove = "KEY_ANIM_EVENT_CancelLimitMove";
inline constexpr std::string_view KEY_ANIM_Samesh_Move = "KEY_ANIM_Samesh_Move";
inline constexpr std::string_view KEY_ANIM_Samesh = "KEY_ANIM_Samesh";
inline constexpr std::string_view KEY_ANIM_Skill_Hand_Up_Effect = "KEY_ANIM_Skill_Hand_Up_Effect";
inline constexpr std::string_view KEY_ANIM_Skill_Hand_Effect = "KEY_ANIM_Skill_Hand_Effect";
inline constexpr std::string_view KEY_ANIM_Skill_show_Start_C = "KEY_ANIM_Skill_show_Start_C";
inline constexpr std::string_view KEY_ANIM_Skill_show_Effects = "KEY_ANIM_Skill_show_Effects";
inline constexpr std::string_view KEY_ANIM_Skill_show_End_C = "KEY_ANIM_Skill_show_End_C";

inline constexpr std::string_view BT_SKILL = "BT_SKILL";
// Eight no-break spaces, at which a line does not wrap. In UTF-8 each takes two bytes, so size()
// is 16 and not 8.
inline constexpr std::string_view Spacing = "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0";
// Put into the UISpriteAtlas pattern below, this name gives a path that ends in
// UISpriteAtlas/SpriteAtlas.spriteatlas.
inline constexpr std::string_view UISpriteAtlas_SpriteAtlas = "SpriteAtlas";

// Formats of asset paths.
inline constexpr std::string_view Prefab_RolePrefab = "Assets/Games/Kestova/Prefabs/Player/Player{0}.prefab";
// Formatting replaces {0} with the argument as it is: 12 gives Skill_12.png, without padding.
inline constexpr std::string_view Sprite_Skill = "Assets/Games/Kestova/UI/LoadUI/SkillIcon/Skill_{0}.png";
inline constexpr std::string_view Sprite_RoleHead = "Assets/Games/Kestova/UI/LoadUI/RoleHead_{0}.png";
// This pattern points into LoadIcon, while the two above it point into LoadUI.
inline constexpr std::string_view Sprite_SuperLeagueImage = "Assets/Games/Kestova/UI/LoadIcon/SuperLeague_{0}.png";
inline constexpr std::string_view UISpriteAtlas = "Assets/Games/Kestova/UI/UISpriteAtlas/{0}.spriteatlas";

// The tables.
inline constexpr std::string_view RoleConfig = "Assets/Games/Kestova/GameConfig/RoleConfig.xml";
// The file name differs from the constant's name here, as it does for OtherGameConfig,
// SkillsUpgradingConfig and LevelRewardConfig. Search the assets by path.
inline constexpr std::string_view SkillConfig = "Assets/Games/Kestova/GameConfig/RoleSkillConfig.xml";
inline constexpr std::string_view HurtConfig = "Assets/Games/Kestova/GameConfig/HurtConfig.xml";
inline constexpr std::string_view AnimClipConfig = "Assets/Games/Kestova/GameConfig/AnimClipConfig.xml";
inline constexpr std::string_view AnimClipEventConfig = "Assets/Games/Kestova/GameConfig/AnimClipEventConfig.xml";
inline constexpr std::string_view OtherGameConfig = "Assets/Games/Kestova/GameConfig/Tavorin.xml";
inline constexpr std::string_view SkillsUpgradingConfig = "Assets/Games/Kestova/GameConfig/SkillsUpgrading.xml";
inline constexpr std::string_view AIConfig = "Assets/Games/Kestova/GameConfig/AIConfig.xml";
inline constexpr std::string_view GuideConfig = "Assets/Games/Kestova/GameConfig/GuideConfig.xml";
inline constexpr std::string_view LanguageLibrary = "Assets/Games/Kestova/GameConfig/LanguageLibrary.xml";
inline constexpr std::string_view TaskConfig = "Assets/Games/Kestova/GameConfig/TaskConfig.xml";
inline constexpr std::string_view ActiveConfig = "Assets/Games/Kestova/GameConfig/ActiveConfig.xml";
inline constexpr std::string_view RandomName = "Assets/Games/Kestova/GameConfig/RandomName.xml";
inline constexpr std::string_view SuperLeague = "Assets/Games/Kestova/GameConfig/SuperLeague.xml";
inline constexpr std::string_view RoleProperty = "Assets/Games/Kestova/GameConfig/RoleProperty.xml";
inline constexpr std::string_view GradeProperty = "Assets/Games/Kestova/GameConfig/GradeProperty.xml";
inline constexpr std::string_view PropertyMap = "Assets/Games/Kestova/GameConfig/PropertyMap.xml";
inline constexpr std::string_view GoodCfg = "Assets/Games/Kestova/GameConfig/GoodCfg.xml";
inline constexpr std::string_view LevelRewardConfig = "Assets/Games/Kestova/GameConfig/LevelReward.xml";
inline constexpr std::string_view ExpressionConfig = "Assets/Games/Kestova/GameConfig/ExpressionConfig.xml";
inline constexpr std::string_view GameClosing = "Assets/Games/Kestova/GameConfig/GameClosing.xml";
inline constexpr std::string_view ShoppingBox = "Assets/Games/Kestova/GameConfig/ShoppingBox.xml";
inline constexpr std::string_view FSAnimationEventDatas = "Assets/Games/Kestova/GameConfig/FSAnimationEventDatas.xml";
inline constexpr std::string_view FSAttackGrade = "Assets/Games/Kestova/GameConfig/FSAttackGrade.xml";
inline constexpr std::string_view TalentConfig = "Assets/Games/Kestova/GameConfig/TalentConfig.xml";
inline constexpr std::string_view MysticalBox = "Assets/Games/Kestova/GameConfig/MysticalBox.xml";

}  // namespace GameDefine

/// Words that the tables use.
namespace XMLTypeDefine {

// Types of skill. The last two are also ways of release: by chance, and by a trigger.
inline constexpr std::string_view CommonSkill = "4";
// The numbers are kept as text, so a cell must match to the character: "5" is equal, "05" is not.
// They do not rise in the order of declaration, so no value can be derived from its position.
inline constexpr std::string_view MediumSkill = "5";
inline constexpr std::string_view PassivitySkill = "3";
inline constexpr std::string_view TriggerSkill = "7";

// These words are compared as bytes, so the source and the tables have to agree on encoding and on
// the simplified characters. This one is also the name of the first AILevelStr.
inline constexpr std::string_view guide = "引导";
inline constexpr std::string_view gold = "金币";
inline constexpr std::string_view skin = "皮肤";
inline constexpr std::string_view skill = "技能";
inline constexpr std::string_view advertising = "广告";
// The word means a rank or tier, not the act of grading.
inline constexpr std::string_view grading = "段位";
inline constexpr std::string_view roleLevel = "人物等级";

}  // namespace XMLTypeDefine
