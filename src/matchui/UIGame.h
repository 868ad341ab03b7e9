#pragma once

#include "frame/windows/UIBase.h"
#include "matchui/controls/PlayerSkill.h"
#include "matchui/controls/UIMoveDragControl.h"
#include "matchui/effects/UIUltimateAnim.h"
#include "matchui/widgets/UIGameScore.h"
#include "matchui/widgets/UISkillStateView.h"

class UIExpression;

namespace EXName {

/// The screen of the local match. It turns the controls into the own player's moves and strokes, calls the rallies, and
/// leads from the last point to the settlement.
class UIGame final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("AttackBT", AttackBT);
        field("ExitGameWindowRect", ExitGameWindowRect);
        field("UIGameScore", UIGameScore);
        field("UISkillStateView", UISkillStateView);
        field("PlayerSkill", PlayerSkill);
        field("UIMoveDragControl", UIMoveDragControl);
        field("skillAtlas", skillAtlas);
        field("uIExpression", uIExpression);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::WindowUI; }

    /// Shows the player's ultimate on the score bar, and the own player's on its button.
    void SetPlayerData(KestoPlayer& player);
    void SetShowAttack(bool active) { AttackBT->GetNode().SetActive(active); }
    void PlayDownMoveAnim() { UIGameScore.PlayDownMoveAnim(); }

    void OnUIMoveControl(Kestova::EDirection dir);
    /// For controls that are held: whichever is pressed first keeps the input until it reports 0.
    void LeftControl(float value);
    void RightControl(float value);
    void MoveControl();
    void OnAttackBT();
    void OnBTClickEvent(Node& button, const std::string& name);

    static void GameOverAudio(bool isWin);
    /// Shows the banner of an uncommon win of the own player's. False when the match ended otherwise.
    static bool ShowVictoryEffect();
    void ShowGmaeSettle();

    Ref<Button> AttackBT;
    /// The dialog that asks before leaving. Its parent also holds the button that opens it.
    Ref<Node> ExitGameWindowRect;
    EXName::UIGameScore UIGameScore;
    EXName::UISkillStateView UISkillStateView;
    EXName::PlayerSkill PlayerSkill;
    EXName::UIMoveDragControl UIMoveDragControl;
    /// These two are opened on the screen's first frame.
    Ref<Kestova::UIUltimateAnim> uIUltimateAnim;
    Ref<::UIGameSkillExplain> UIGameSkillExplain;
    Asset<SpriteAtlas> skillAtlas;
    Ref<UIExpression> uIExpression;
    /// A tenth of the move input.
    float curHorizontal = 0;
    bool IsLeftControl = false;
    bool IsRightControl = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void RegisterEvents();

    void OnGameStart();
    void OnMinGameEnd();
    void OnScoreUpdate();
    void CallNextRally();
    void OnGameOver();
    void OnGameOverAnim();
    void OnGameGoHall() { Close(); }
    Routine EndMatch(bool isWin, bool hasBanner);
};

}  // namespace EXName
