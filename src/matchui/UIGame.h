#pragma once

#include "localmatch/match/ILocalMatchScreen.h"
#include "matchui/MatchScreen.h"
#include "matchui/controls/PlayerSkill.h"
#include "matchui/controls/UIMoveDragControl.h"
#include "matchui/widgets/UIGameScore.h"
#include "matchui/widgets/UISkillStateView.h"

namespace EXName {

/// The screen of the local match. It turns the controls into the own player's moves and strokes.
class UIGame final : public Kestova::MatchScreen, public ILocalMatchScreen {
public:
    void Fields(auto& field) {
        MatchScreen::Fields(field);
        field("UIGameScore", UIGameScore);
        field("UISkillStateView", UISkillStateView);
        field("PlayerSkill", PlayerSkill);
        field("UIMoveDragControl", UIMoveDragControl);
    }

    void SetPlayerData(KestoPlayer& player) override;
    void RegisterSkill(Kestova::EPlayerChair chair, KestoSkillBase& skill) override;
    Event<float>& OnSpaceDragUpdate() override { return PlayerSkill.OnSpaceDragUpdate; }
    Event<bool>& OnSpaceDragState() override { return PlayerSkill.OnSpaceDragState; }
    void PlayDownMoveAnim() { UIGameScore.PlayDownMoveAnim(); }

    void OnUIMoveControl(Kestova::EDirection dir);
    /// For controls that are held: whichever is pressed first keeps the input until it reports 0.
    void LeftControl(float value);
    void RightControl(float value);
    void MoveControl();
    void OnAttackBT();
    void ShowGmaeSettle() override;

    EXName::UIGameScore UIGameScore;
    EXName::UISkillStateView UISkillStateView;
    EXName::PlayerSkill PlayerSkill;
    EXName::UIMoveDragControl UIMoveDragControl;
    /// A tenth of the move input.
    float curHorizontal = 0;
    bool IsLeftControl = false;
    bool IsRightControl = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const Kestova::MatchData& Match() const override;
    Kestova::ScoreBar& Score() override { return UIGameScore; }
    Kestova::MovePad& Pad() override { return UIMoveDragControl; }
    Kestova::UltimateButton& Ultimate() override { return PlayerSkill; }
    bool IsOwnServe() const override;
    void LeaveMatch() override;
    int LeaveQuestion() const override;
    void OnExitQuestion(bool isAsking) override;
    void CameraAnim() override;

    void OnScoreUpdate() override;
    void OnMinGameEnd() override;
    void OnGameOver() override;

    /// While the exit dialog asks, the computer waits: the time scale that the match will go on at.
    std::optional<float> scaleBeforeQuestion;
};

}  // namespace EXName
