#pragma once

#include "lockstep/match/INetMatchScreen.h"
#include "lockstep/wire/FrameRecords.h"
#include "matchui/MatchScreen.h"
#include "matchui/networked/PlayerSkill.h"
#include "matchui/networked/UIGameScore.h"
#include "matchui/networked/UIMoveDragControl.h"
#include "matchui/networked/UISkillStateView.h"

namespace Kestova {

/// The screen of the networked match. It moves nobody: it keeps the own player's two keys and sends them to the match's
/// host, and they take effect when they come back inside a frame.
class UIGame final : public MatchScreen, public INetMatchScreen {
public:
    using EKeyStatus = OnlineGame::Define::EKeyStatus;

    void Fields(auto& field) {
        MatchScreen::Fields(field);
        field("UIGameScore", UIGameScore);
        field("UISkillStateView", UISkillStateView);
        field("PlayerSkill", PlayerSkill);
        field("UIMoveDragControl", UIMoveDragControl);
    }

    void SetPlayerData(KestoPlayer& player) override;
    void RegisterSkill(EPlayerChair chair, KestoSkillBase& skill) override;

    /// Sends only a change.
    void SetMoveKey(EKeyStatus key);
    /// Always sends.
    void SetSkillKey(EAttackBallType key) override;
    EAttackBallType SkillKey() const override { return keySkills; }
    void SendServerFrameData() const;
    /// Hands the keys to the own player, which only keeps them.
    void SendLocalFrameData() const;
    void ShowGmaeSettle() override;

    Kestova::UIGameScore UIGameScore;
    Kestova::UISkillStateView UISkillStateView;
    Kestova::PlayerSkill PlayerSkill;
    Kestova::UIMoveDragControl UIMoveDragControl;
    EKeyStatus keyStatus = EKeyStatus::MoveUp;
    EAttackBallType keySkills = EAttackBallType::None;

private:
    void OnCreate() override;
    void OnFrame() override;

    void AttackBTDown();
    void AttackBTUp();
    void TestInputUpdate();

    const MatchData& Match() const override;
    ScoreBar& Score() override { return UIGameScore; }
    MovePad& Pad() override { return UIMoveDragControl; }
    UltimateButton& Ultimate() override { return PlayerSkill; }
    bool IsOwnServe() const override;
    void LeaveMatch() override;
    int LeaveQuestion() const override;
    void CameraAnim() override;

    void OnScoreUpdate() override;
    void OnMinGameEnd() override;
    void OnGameOver() override;
};

}  // namespace Kestova
