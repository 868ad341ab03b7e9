/*
 * Maps the windows and a few other interface pieces to the prefab paths they are loaded from. The
 * paths are compile-time views over literals, so they can be passed around freely without copying.
 * All but the last two constants are complete paths; those two hold numbered slots and must be
 * formatted first. A path is matched to its asset only at run time, so moving or renaming a prefab
 * means changing its text here as well.
 */
#pragma once

#include <string_view>

#include "frame/windows/ToastPath.h"

/// The templates of the windows.
namespace UIPathDefine {

inline constexpr std::string_view UIHall = "Assets/Games/Kestova/Prefabs/UI/UIHall.prefab";
inline constexpr std::string_view UIGame = "Assets/Games/Kestova/Prefabs/UI/UIGame.prefab";
inline constexpr std::string_view UIShop = "Assets/Games/Kestova/Prefabs/UI/UIShop.prefab";
inline constexpr std::string_view UISignView = "Assets/Games/Kestova/Prefabs/UI/UISignView.prefab";
inline constexpr std::string_view UISkill = "Assets/Games/Kestova/Prefabs/UI/UISkill.prefab";
inline constexpr std::string_view UIGradingView = "Assets/Games/Kestova/Prefabs/UI/UIGradingView.prefab";
inline constexpr std::string_view UIMatching = "Assets/Games/Kestova/Prefabs/UI/UIMatching.prefab";
inline constexpr std::string_view UISet = "Assets/Games/Kestova/Prefabs/UI/UISet.prefab";
inline constexpr std::string_view UINickName = "Assets/Games/Kestova/Prefabs/UI/UINickName.prefab";
inline constexpr std::string_view UIGameOverGrading = "Assets/Games/Kestova/Prefabs/UI/UIGameOverGrading.prefab";
inline constexpr std::string_view UIMessageBox = "Assets/Games/Kestova/Prefabs/UI/UIMessageBox.prefab";
inline constexpr std::string_view UIGuideView = "Assets/Games/Kestova/Prefabs/UI/UIGuideView.prefab";
// The window itself. Its children come from a folder of the same name beside it, through
// UIUltimateAnimChild below.
inline constexpr std::string_view UIUltimateAnim = "Assets/Games/Kestova/Prefabs/UI/UIUltimateAnim.prefab";
inline constexpr std::string_view UIGuideRoleAnim = "Assets/Games/Kestova/Prefabs/UI/UIGuideRoleAnim.prefab";
inline constexpr std::string_view UIHallRoleTips = "Assets/Games/Kestova/Prefabs/UI/UIHallRoleTips.prefab";
inline constexpr std::string_view UITask = "Assets/Games/Kestova/Prefabs/UI/UITask.prefab";
inline constexpr std::string_view UIRank = "Assets/Games/Kestova/Prefabs/UI/UIRank.prefab";
inline constexpr std::string_view UIAwardView = "Assets/Games/Kestova/Prefabs/UI/UIAwardView.prefab";
inline constexpr std::string_view UICashRewards = "Assets/Games/Kestova/Prefabs/UI/UICashRewards.prefab";
inline constexpr std::string_view UIUserPersonal = "Assets/Games/Kestova/Prefabs/UI/UIUserPersonal.prefab";
inline constexpr std::string_view UITaskDoneHint = "Assets/Games/Kestova/Prefabs/UI/UITaskDoneHint.prefab";
inline constexpr std::string_view UISuperLeague = "Assets/Games/Kestova/Prefabs/UI/UISuperLeague.prefab";
inline constexpr std::string_view UIExplain = "Assets/Games/Kestova/Prefabs/UI/UIExplain.prefab";
inline constexpr std::string_view UIGameSkillExplain = "Assets/Games/Kestova/Prefabs/UI/UIGameSkillExplain.prefab";
inline constexpr std::string_view UIBackups = "Assets/Games/Kestova/Prefabs/UI/UIBackups.prefab";
inline constexpr std::string_view UINewVersionsNotice = "Assets/Games/Kestova/Prefabs/UI/UINewVersionsNotice.prefab";
inline constexpr std::string_view UIAccountBinding = "Assets/Games/Kestova/Prefabs/UI/UIAccountBinding.prefab";
// Starts with the same text as UISuperLeague above up to the extension, so compare whole paths
// when telling windows apart.
inline constexpr std::string_view UISuperLeagueRank = "Assets/Games/Kestova/Prefabs/UI/UISuperLeagueRank.prefab";
inline constexpr std::string_view UIRole = "Assets/Games/Kestova/Prefabs/UI/UIRole.prefab";
inline constexpr std::string_view UIWG = "Assets/Games/Kestova/Prefabs/UI/UIWG.prefab";
inline constexpr std::string_view UIExpression = "Assets/Games/Kestova/Prefabs/UI/UIExpression.prefab";
inline constexpr std::string_view GoodsItem = "Assets/Games/Kestova/Prefabs/UI/GoodsItem.prefab";
inline constexpr std::string_view UIGameSettle = "Assets/Games/Kestova/Prefabs/UI/UIGameSettle.prefab";
inline constexpr std::string_view UIUpGrade = "Assets/Games/Kestova/Prefabs/UI/UIUpGrade.prefab";
inline constexpr std::string_view UIRoom = "Assets/Games/Kestova/Prefabs/UI/UIRoom.prefab";
inline constexpr std::string_view UILogin = "Assets/Games/Kestova/Prefabs/UI/UILogin.prefab";
inline constexpr std::string_view UILoading = "Assets/Games/Kestova/Prefabs/UI/UILoading.prefab";
inline constexpr std::string_view UIMysticalBox = "Assets/Games/Kestova/Prefabs/UI/UIMysticalBox.prefab";
// The file name has LAN in capitals, unlike the constant. Keep that spelling, since paths can be
// case-sensitive.
inline constexpr std::string_view UILan = "Assets/Games/Kestova/Prefabs/UI/UILAN.prefab";
// The file is OnlineGame.prefab, without the UI prefix that the constant has.
inline constexpr std::string_view UIOnlineGame = "Assets/Games/Kestova/Prefabs/UI/OnlineGame.prefab";
// An alias, not a path of its own: the frame's toast code owns the text, and a change there
// reaches this constant when the program is rebuilt.
inline constexpr std::string_view UISimpleMsg = MKBasic::UI::ToastPath;

// Formats.
inline constexpr std::string_view HallRolePath = "Assets/Games/Kestova/Prefabs/HallRole/Player{0}.prefab";
// Takes two arguments in this order: 1 and 2 give UIUltimateAnim-1-2.prefab. The slots are
// numbered, so swapping the arguments yields another path and no error.
inline constexpr std::string_view UIUltimateAnimChild =
    "Assets/Games/Kestova/Prefabs/UI/UIUltimateAnim/UIUltimateAnim-{0}-{1}.prefab";

}  // namespace UIPathDefine
