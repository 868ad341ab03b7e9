#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

// How things move in the windows between matches.
namespace Kestova {

/// Puts the node so far to the right, and brings it home.
Tween SlideIn(const Ref<Node>& node, Vector2 home, float distance);
/// The width of the screen in canvas units.
float ScreenWidth();
/// Where the node is seen, in pixels.
Vector3 ScreenPointOf(const Node& node);
/// Empties the label and writes the words letter by letter.
Tween TypeOut(const Ref<Text>& label, const std::string& words, float seconds);
/// Starts an effect over, even if it is still running.
void Replay(Node& effect);

/// A role's figure for a podium. It fidgets now and then.
Ref<Node> MakeRoleFigure(int kind);
/// From court size to podium size.
void GrowRoleFigure(Node& figure);
/// Light gathers around the figure that stands there, and bursts after `UnlockBurstSeconds`.
void PlayRoleUnlock(Vector3 podium);
inline constexpr float UnlockBurstSeconds = 0.8f;

}  // namespace Kestova
