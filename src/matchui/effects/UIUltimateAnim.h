#pragma once

#include "frame/windows/UIBase.h"
#include "game/MatchEnums.h"

namespace Kestova {

/// Holds each side's splash, which sweeps over the screen when that side fires its ultimate.
class UIUltimateAnim final : public MKBasic::UI::UIBase {
public:
    /// Loads the splash of a role.
    void SetData(EPlayerChair chair, int kind);
    void ShowOneAnim(EPlayerChair chair);

    Ref<Node> curLeftAnim, curRightAnim;
};

}  // namespace Kestova
