#pragma once

#include "matchui/controls/UltimateButton.h"

namespace EXName {

class KestoPlayer;

/// The local match's ultimate button.
class PlayerSkill final : public Kestova::UltimateButton {
public:
    enum class ESkillType { space };

    void InitData();
    /// Takes the icon of the own player's ultimate, and ignores any other player.
    void SetSpaceButton(KestoPlayer& player);
    void OnSpaceClick();

    OrderedMap<ESkillType, Ref<Button>> buttonDic;
};

}  // namespace EXName
