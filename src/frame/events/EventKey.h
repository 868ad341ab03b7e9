/*
 * Holds the names under which posts and listeners meet. `EventManager` matches on the text and not
 * on the constant, so a post reaches a listener just when both strings are equal. Some constants
 * differ from their text and some argument keys share one, so callers should use the constants and
 * not type the strings out. A name carries no type: what the bag holds is a matter between the
 * poster and its listeners.
 */
#pragma once

#include <string_view>

/// The names of the events that travel on the `EventManager`.
namespace EventKey {

inline constexpr std::string_view USER_DATA_Update = "USER_DATA_Update";
inline constexpr std::string_view USER_DATA_GradingUpdate = "USER_DATA_GradingUpdate";

// The game root's repeating timers.
inline constexpr std::string_view Game_OnFixationOneSecond = "FixationOneSecond";
inline constexpr std::string_view Game_OnFixationOneSecond_5 = "Game_OnFixationOneSecond_5";
inline constexpr std::string_view Game_OnFixationOneSecond_10 = "Game_OnFixationOneSecond_10";
// The text has no `Game_` in front, unlike those of the two names above.
inline constexpr std::string_view Game_OnFixationOneMinutes = "FixationOneMinutes";

// Windows.
inline constexpr std::string_view Skin_OnRoleExpire = "OnRoleExpire";
inline constexpr std::string_view UIHall_OnRoleUpdate = "UIHall_OnRoleUpdate";
inline constexpr std::string_view UIHall_OnUpdateData = "UIHall_OnUpdateData";
inline constexpr std::string_view UIHall_OnUpdateSkill = "UIHall_OnUpdateSkill";
inline constexpr std::string_view UIHall_UpgradeAwards = "UIHall_UpgradeAwards";
inline constexpr std::string_view UIShop_OnSkinUpdate = "UIShop_OnSkinUpdate";
inline constexpr std::string_view UIShop_OnItemViewChange = "UIShop_OnItemViewChange";
inline constexpr std::string_view UISkil_OnUnlock = "UISkil_OnUnlock";
inline constexpr std::string_view UISkil_OnUpgrading = "UISkil_OnUpgrading";
// The text lacks the `On` of the constant's name.
inline constexpr std::string_view UIMatching_OnMatchingDone = "UIMatching_MatchingDone";
// `EventManager::PostEvent` compares with this name and logs each post of it, whether or not
// anybody listens.
inline constexpr std::string_view UIGame_SpaceDragTray = "UIGame_SpaceDragTray";
inline constexpr std::string_view UISpecialScreenUpdate = "UISpecialScreenUpdate";

// The flow of a match of either kind. A start is that of each rally.
inline constexpr std::string_view Game_State_Start = "Game_State_Start";
inline constexpr std::string_view Game_State_Exit = "Game_State_Exit";
inline constexpr std::string_view Game_State_GoHall = "Game_State_GoHall";
inline constexpr std::string_view Game_State_MinGameEnd = "Game_State_MinGameEnd";
inline constexpr std::string_view Game_State_ScoreUpdate = "Game_State_ScoreUpdate";
inline constexpr std::string_view Game_State_GameOverAnim = "Game_State_GameOverAnim";
// The text ends in `ss`, so a listener registered under the constant's spelling would not be
// reached.
inline constexpr std::string_view Game_State_GameOver = "Game_State_GameOverss";

// Play.
inline constexpr std::string_view Game_Ball_Serve = "Game_Ball_Serve";
inline constexpr std::string_view Game_My_TakeOff = "Game_My_TakeOff";
inline constexpr std::string_view Game_Ball_Net = "Game_Ball_Net";
inline constexpr std::string_view Game_My_MeetSpaceSkill = "Game_My_MeetSpaceSkill";
inline constexpr std::string_view Game_My_NoMeetSpaceSkill = "Game_My_NoMeetSpaceSkill";
inline constexpr std::string_view Game_My_UserSpaceSkill = "Game_My_UserSpaceSkill";
inline constexpr std::string_view Game_Ball_Plane = "Game_Ball_Plane";
inline constexpr std::string_view Game_BallType_AI = "Game_BallType_AI";

// Argument keys of `Game_BallType_AI`.
inline constexpr std::string_view Game_BallType_AI_RianModel = "Game_BallType_AI_RianPos";
// Has the same text as `Game_BallType_AI_RianModel`, so in one bag the two are a single entry: a
// value put under either replaces the other's and is read back under both.
inline constexpr std::string_view Game_BallType_AI_AutoStopPoint = "Game_BallType_AI_RianPos";
inline constexpr std::string_view Game_BallType_AI_Rian_Player = "Game_BallType_AI_Rian_Player";
// Shares its text with `Game_BallType_AI_Rian_Player` in the same way, so one bag cannot hold a
// value for each.
inline constexpr std::string_view Game_BallType_AI_AutoStop_Player = "Game_BallType_AI_Rian_Player";

// Adverts, with "index", "EADTypeKestova" and "args".
inline constexpr std::string_view Game_AD_PlayCallBack = "Game_AD_PlayCallBack";
// A listener that reads the arguments with `GetMessage<T>` must name exactly the stored type.
inline constexpr std::string_view Game_AD_LoadCallBack = "Game_AD_LoadCallBack";

// The tutorial.
inline constexpr std::string_view Game_Guide_EventCallBack = "Game_Guide_EventCallBack";
inline constexpr std::string_view Game_Guide_ExitCurCallBack = "Game_Guide_ExitCurCallBack";
inline constexpr std::string_view Game_Guide_OverEventCallBack = "Game_Guide_OverEventCallBack";

// With "chair".
inline constexpr std::string_view Game_Effect_EffectUltimateText = "Game_Effect_EffectUltimateText";

}  // namespace EventKey
