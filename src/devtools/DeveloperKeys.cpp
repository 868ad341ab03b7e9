/*
 * Polls the keyboard once per call and acts on the match at once. The window keys come first and
 * work without a match. The rest need the player's own behaviour and a match that has not ended.
 * Actions on the opponent also need it to exist, and steering it needs the right side not to be
 * played by the AI.
 */
#include "devtools/DeveloperKeys.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/UIPathDefine.h"
#include "engine/ui/Input.h"
#include "game/GameMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/IPlayerBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "matchui/UIGame.h"

namespace Kestova {
namespace {

using Input::IsKeyHeld;
using Input::WasKeyPressed;

EDirection HeldDirection() {
    // A wins when both keys are held.
    return IsKeyHeld("A") ? EDirection::Left : IsKeyHeld("D") ? EDirection::Right : EDirection::None;
}

void SteerOpponent(EXName::IPlayerBehaviour& opponent) {
    // Left gives 1 and Right gives -1. With neither held, 0 is still sent, so letting go of the
    // key reaches the opponent.
    opponent.OnMoveControl(IsKeyHeld("Left") ? 1.0f : IsKeyHeld("Right") ? -1.0f : 0.0f);
    if (IsKeyHeld("Keypad 0")) opponent.OnAttack();
    if (WasKeyPressed("Keypad 1")) opponent.OnUseSpaceSkill();
}

void ToggleWindow(MKBasic::UI::UIMgr& windows, std::string_view path) {
    // The return keeps a window that was just closed from being created again by the same key
    // press.
    if (const Ref<MKBasic::UI::UIBase> open = windows.GetUIByPath(path)) return open->Close();
    windows.CreateUIByPath(path);
}

}  // namespace

void FollowDeveloperKeys(GameMgr& root) {
    if (WasKeyPressed("Tab")) ToggleWindow(*root.GameMain->WinMgr, UIPathDefine::UIWG);
    if (WasKeyPressed("P")) ToggleWindow(*root.GameMain->WinMgr, UIPathDefine::UIOnlineGame);

    const Ref<EXName::IPlayerBehaviour> own = root.EXGameData->my;
    const Ref<EXName::IPlayerBehaviour> opponent = root.EXGameData->enemy;
    if (!own || GameStateMgr::Instance().GameState() == EGameState::MinGameEnd) return;

    if (WasKeyPressed("3")) own->OnAttack(GameDefine::KEY_Skill_SmashAttack);
    if (WasKeyPressed("2")) own->OnAttack(GameDefine::KEY_Skill_HeadAttack);
    if (WasKeyPressed("1")) own->OnAttack(GameDefine::KEY_Skill_FootAttack);
    if (WasKeyPressed("Q")) own->OnUseSpaceSkill();
    // The opponent can be absent while the player's own side exists, so it is tested here.
    if (WasKeyPressed("E") && opponent) opponent->OnUseSpaceSkill();
    if (WasKeyPressed("Space")) own->OnAttack();
    // Repeats the attack on every frame while held, unlike key 3, which strikes once per press.
    if (IsKeyHeld("L")) own->OnAttack(GameDefine::KEY_Skill_SmashAttack);
    if (root.EXUIGame) root.EXUIGame->OnUIMoveControl(HeldDirection());
    if (opponent && !GameConfigMgr::GameMainConfig().rightPlayIsAI) SteerOpponent(*opponent);
}

}  // namespace Kestova
