#pragma once

#include "engine/Engine.h"
#include "game/match/IMatchScreen.h"

namespace EXName {

class KestoPlayer;
class KestoSkillBase;

/// The screen of the local match, as the match sees it: besides what either kind of match shows, the own player's
/// ultimate and the tray on which it is aimed.
class ILocalMatchScreen : public virtual Kestova::IMatchScreen {
public:
    /// Shows the player's ultimate on the score bar, and the own player's on its button.
    virtual void SetPlayerData(KestoPlayer& player) = 0;
    /// An equipped skill, which gets its icon.
    virtual void RegisterSkill(Kestova::EPlayerChair chair, KestoSkillBase& skill) = 0;
    /// While the tray is held: the aim, in degrees clockwise from straight up.
    virtual Event<float>& OnSpaceDragUpdate() = 0;
    /// The tray is taken up, or let go.
    virtual Event<bool>& OnSpaceDragState() = 0;

    /// The screen that is open. Without one of this kind this fails, as an empty reference does.
    static ILocalMatchScreen& Current();
};

}  // namespace EXName
