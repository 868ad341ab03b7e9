#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/MatchEnums.h"

class UIGameSkillExplain;

namespace Kestova {

/// The strip at the top of a match: games and points, and each side's stamina, charge and ultimate. Each kind of match
/// derives its own, which knows where to read them.
class ScoreBar : public Object {
public:
    void Fields(auto& field) {
        field("rectTransform", rectTransform);
        field("leftMinScore", leftMinScore);
        field("rightMinScore", rightMinScore);
        field("leftScore", leftScore);
        field("rightScore", rightScore);
        field("downMoveCurve", downMoveCurve);
        field("downMoveTime", downMoveTime);
        field("LeftPlayerPower", LeftPlayerPower);
        field("RightPlayerPower", RightPlayerPower);
        field("LeftPlayerPower_White", LeftPlayerPower_White);
        field("RightPlayerPower_White", RightPlayerPower_White);
        field("colorPowerList", colorPowerList);
        field("leftSkillIcon", leftSkillIcon);
        field("rightSkillIcon", rightSkillIcon);
        field("leftDougs", leftDougs);
        field("rightDougs", rightDougs);
    }

    void InitData();
    void PlayDownMoveAnim();
    /// Takes the points of the present game.
    void UpdateScore(int left, int right);

    /// Once a frame.
    void UpdatePlayerPower();
    void OnUpdate() { UpdatePlayerPower(); }
    /// Fills the stamina bars.
    void GameStart();
    /// `index` is the stamina band, from 0 (spent) to 2 (fresh).
    void SetColor(EPlayerChair chair, int index);

    /// Lays out `count` empty pips.
    void InitDougConfig(EPlayerChair chair, int count);
    void SetDoug(EPlayerChair chair, int count);

    Ref<Node> rectTransform;
    /// Points.
    Ref<Text> leftMinScore, rightMinScore;
    /// Games won.
    Ref<Text> leftScore, rightScore;
    Curve downMoveCurve;
    float downMoveTime = 0.5f;
    Ref<Slider> LeftPlayerPower, RightPlayerPower;
    Ref<Image> LeftPlayerPowerImage, RightPlayerPowerImage;
    /// They trail behind a loss of stamina.
    Ref<Slider> LeftPlayerPower_White, RightPlayerPower_White;
    float LeftFillAmount = 1, RightFillAmount = 1;
    std::vector<Color> colorPowerList = std::vector<Color>(3);
    Color leftTargetColor, rightTargetColor;
    Ref<Button> leftSkillIcon, rightSkillIcon;
    std::string leftSkillExplain, rightSkillExplain;
    /// Five slots a side. A slot's first child is its filled mark.
    std::vector<Ref<Node>> leftDougs, rightDougs;

protected:
    template <class T>
    struct Sides {
        T left, right;
    };

    virtual Sides<int> GamesWon() const = 0;
    /// Out of 100. Empty until both players are there.
    virtual std::optional<Sides<float>> Stamina() const = 0;
    virtual Ref<UIGameSkillExplain> Tooltip() const = 0;

    void ShowUltimate(EPlayerChair chair, int roleKind, Asset<Sprite> icon);

private:
    static void SetText(Text& text, int value);
    void Explain(const Button& icon, const std::string& text) const;
    std::vector<Ref<Node>> SlotsOf(EPlayerChair chair) const;
};

}  // namespace Kestova
