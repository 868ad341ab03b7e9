#pragma once

#include "frame/windows/UIBase.h"
#include "game/match/IMatchScreen.h"
#include "matchui/controls/MovePad.h"
#include "matchui/controls/UltimateButton.h"
#include "matchui/effects/UIUltimateAnim.h"

class UIExpression;
class UIGameSkillExplain;

namespace Kestova {

class MatchData;
class ScoreBar;

/// What the screens of both kinds of match do alike: they call the rallies, ask before leaving, and lead from the last
/// point to the settlement. Each kind derives its own `UIGame`, with its widgets and its way of passing input on.
class MatchScreen : public MKBasic::UI::UIBase, public virtual IMatchScreen {
public:
    void Fields(auto& field) {
        field("AttackBT", AttackBT);
        field("ExitGameWindowRect", ExitGameWindowRect);
        field("skillAtlas", skillAtlas);
        field("uIExpression", uIExpression);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::WindowUI; }

    void SetShowAttack(bool active) { AttackBT->GetNode().SetActive(active); }
    void OnBTClickEvent(Node& button, const std::string& name);
    static void GameOverAudio(bool isWin);
    /// Shows the banner of an uncommon win. False for any other end.
    static bool ShowVictoryEffect(EVictoryType victory);
    virtual void ShowGmaeSettle() = 0;

    void InitCharge(EPlayerChair chair, int pips) override;
    void ShowCharge(EPlayerChair chair, int count) override;
    void ShowStamina(EPlayerChair chair, int band) override;
    void LoadUltimate(EPlayerChair chair, int roleKind) override;
    void PlayUltimate(EPlayerChair chair) override;

    Ref<Button> AttackBT;
    /// The dialog that asks before leaving. Its parent also holds the button that opens it.
    Ref<Node> ExitGameWindowRect;
    /// Both are opened by `OpenOverlays`.
    Ref<UIUltimateAnim> uIUltimateAnim;
    Ref<::UIGameSkillExplain> UIGameSkillExplain;
    Asset<SpriteAtlas> skillAtlas;
    Ref<UIExpression> uIExpression;

protected:
    virtual const MatchData& Match() const = 0;
    virtual ScoreBar& Score() = 0;
    virtual MovePad& Pad() = 0;
    virtual UltimateButton& Ultimate() = 0;
    virtual bool IsOwnServe() const = 0;
    /// The player has confirmed the exit dialog.
    virtual void LeaveMatch() = 0;
    /// The text id of the exit dialog's question, which says what leaving costs in this kind of match.
    virtual int LeaveQuestion() const = 0;
    /// The exit dialog has been opened, or put away without leaving.
    virtual void OnExitQuestion(bool /*isAsking*/) {}
    virtual void CameraAnim() = 0;

    virtual void OnScoreUpdate() = 0;
    virtual void OnMinGameEnd() = 0;
    virtual void OnGameOver() = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The ultimates' splashes and the skills' tooltip.
    void OpenOverlays();
    void ShowStrikePress() const;
    void CallNextRally();
    /// The banner of an uncommon win, the players' last poses, then the settlement.
    Routine EndMatch(bool isWin);

private:
    void OnGameStart();
    void OnGameOverAnim();
    /// Once the match is settled: no ultimate can come, and the hall is next.
    void GetReadyForTheHall(bool isWin);
};

}  // namespace Kestova
