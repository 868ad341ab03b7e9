#pragma once

namespace Kestova {

/// How a match of either kind went for the own player.
struct UIGameSettleViewData {
    /// The winner's, in a networked match; 3 when nobody won.
    int chair = 0;
    bool isWin = false;

    // Each level after the match, the share of it that is done, and the experience gained.
    int Playerlevel = 0;
    float PlayerExp = 0;
    int PlayerExpInc = 0;
    int Rolelevel = 0;
    float RoleExp = 0;
    int RoleExpInc = 0;

    int smashCount = 0;
    int triggerSkillCount = 0;
    int spaceSkillCount = 0;
    /// The points of both sides.
    int gameCount = 0;
    int goldCount = 0;
};

}  // namespace Kestova
