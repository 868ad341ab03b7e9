#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"
#include "game/matching/PlayerSkillStruct.h"
#include "game/popups/UIGrading.h"

namespace EXName {

/// Plays a search for an opponent, then starts the local match against the last one shown. No server takes part.
class UIMatching final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("leftUIGrading", leftUIGrading);
        field("RightUIGrading", RightUIGrading);
        field("leftPlayerHead", leftPlayerHead);
        field("rightPlayerHead", rightPlayerHead);
        field("cancel", cancel);
        field("leftPlayer", leftPlayer);
        field("rightPlayer", rightPlayer);
        field("glass", glass);
        field("vsRectTransform", vsRectTransform);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::WarningUI; }

    void CancelOnClick();
    /// Hands over to the match.
    void MatchingDone();

    /// The last is the opponent.
    std::vector<PlayerSkillStruct> matchingPlayer;
    /// How many of them are shown.
    int predictCount = 0;

private:
    void OnStart() override;
    void DrawCandidates();
    Routine StartMatching();
    void SetLeftPlayer(const PlayerSkillStruct& player);
    void SetRightPlayer(const PlayerSkillStruct& player);
    void StartMatchingAnim();
    void StopMatchingAnim();
    void StartGameAnim();

    Ref<Kestova::UIGrading> leftUIGrading, RightUIGrading;
    Ref<Image> leftPlayerHead, rightPlayerHead;
    Ref<Button> cancel;
    /// The two cards.
    Ref<Node> leftPlayer, rightPlayer;
    Ref<CanvasGroup> glass;
    Ref<Node> vsRectTransform;
    /// Where the cards wait, off the screen.
    Vector2 leftStartPos, rightStartPos;
};

}  // namespace EXName
