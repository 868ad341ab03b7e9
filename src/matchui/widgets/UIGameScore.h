/*
 * Declares the score bar that answers the base class's questions from the local match.
 */
#pragma once

#include "matchui/widgets/ScoreBar.h"

namespace EXName {

class KestoPlayer;

/// The local match's score bar.
class UIGameScore final : public Kestova::ScoreBar {
public:
    // Takes side, role and level from the player.
    void SetSkillIconData(KestoPlayer& player);

private:
    Sides<int> GamesWon() const override;
    std::optional<Sides<float>> Stamina() const override;
    Ref<UIGameSkillExplain> Tooltip() const override;
};

}  // namespace EXName
