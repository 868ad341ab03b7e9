#pragma once

#include "matchui/controls/MovePad.h"
#include "matchui/controls/UltimateButton.h"
#include "matchui/widgets/ScoreBar.h"
#include "matchui/widgets/SkillIconRows.h"

// The widgets of the networked match's screen.
namespace Kestova {

class KestoPlayer;
class UIGame;

class UIGameScore final : public ScoreBar {
public:
    void SetSkillIconData(KestoPlayer& player);

private:
    Sides<int> GamesWon() const override;
    std::optional<Sides<float>> Stamina() const override;
    Ref<UIGameSkillExplain> Tooltip() const override;
};

class UISkillStateView final : public SkillIconRows {
public:
    void OnUpdateUseSkillList(int kind, Ref<SkillProperty> skillBase, EPlayerChair chair);

private:
    Ref<UIGameSkillExplain> Tooltip() const override;
};

/// The ultimate button. Holding it is a key like any other, and the ultimate fires when it is let go.
class PlayerSkill final : public UltimateButton {
public:
    void InitData();
    /// Takes the icon of the own player's ultimate, and ignores any other player.
    void InitSpaceButtonIcon(KestoPlayer& player);
    void SpaceSkillState(bool active) { SpaceSkill(active); }

private:
    void OnPointerDown();
    void OnPointerUp();
};

/// The move pad, which sets the screen's move key.
class UIMoveDragControl final : public MovePad {
public:
    void InitData(UIGame& screen);
    void OnMoveDrag(Node& button, const PointerEvent& event) override;

    Ref<UIGame> UIgame;

private:
    void Report(EDirection direction) override;
};

}  // namespace Kestova
