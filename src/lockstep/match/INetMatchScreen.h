#pragma once

#include "game/match/IMatchScreen.h"

namespace Kestova {

class KestoPlayer;
class KestoSkillBase;

/// The screen of the networked match, as the match sees it: besides what either kind of match shows, the own player's
/// ultimate, and the strike key that the screen holds for the own player.
class INetMatchScreen : public virtual IMatchScreen {
public:
    /// Shows the player's ultimate on the score bar, and the own player's on its button.
    virtual void SetPlayerData(KestoPlayer& player) = 0;
    /// An equipped skill, which gets its icon.
    virtual void RegisterSkill(EPlayerChair chair, KestoSkillBase& skill) = 0;
    /// Holds the key, or lets it go with `None`, and sends the keys at once.
    virtual void SetSkillKey(EAttackBallType key) = 0;
    /// The key that is held.
    virtual EAttackBallType SkillKey() const = 0;

    /// The screen that is open. Without one of this kind this fails, as an empty reference does.
    static INetMatchScreen& Current();
};

}  // namespace Kestova
