/*
 * Declares the score bar whose overrides supply games won, stamina and the tooltip from the
 * networked match and its screen.
 */
#pragma once

#include "matchui/widgets/ScoreBar.h"

namespace Kestova {

class KestoPlayer;

/// The networked match's score bar.
class UIGameScore final : public ScoreBar {
public:
    void SetSkillIconData(KestoPlayer& player);

private:
    Sides<int> GamesWon() const override;
    std::optional<Sides<float>> Stamina() const override;
    Ref<UIGameSkillExplain> Tooltip() const override;
};

}  // namespace Kestova
