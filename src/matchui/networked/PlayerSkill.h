#pragma once

#include "matchui/controls/UltimateButton.h"

namespace Kestova {

class KestoPlayer;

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

}  // namespace Kestova
