#pragma once

#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "frame/windows/UIMgr.h"
#include "game/MatchEnums.h"

/// What the reward and league windows have in common.
namespace Kestova::RewardScreens {

inline constexpr int TaskAwardTitle = 4421;
inline constexpr int MostTaskToasts = 2;

MKBasic::UI::UIMgr& Windows();

/// A row of the language table, with its places filled.
template <class... Values>
std::string Phrase(int row, const Values&... values) {
    return fmt::format(fmt::runtime(Util::LoadLibrary(row)), values...);
}

/// Shows a row of the language table as a toast, at most `count` times at once.
void Toast(int row, int count);

/// What the advert of an advert event was for.
inline EADTypeKestova PurposeOf(const EventMessageArgs& advert) {
    return advert.GetMessage<EADTypeKestova>("EADTypeKestova");
}

/// Puts the node so far to the right, and brings it home.
Tween SlideIn(const Ref<Node>& node, Vector2 home, float distance);
/// The width of the screen in canvas units.
float ScreenWidth();

/// Empties the label and writes the words letter by letter.
Tween TypeOut(const Ref<Text>& label, const std::string& words, float seconds);

/// Where the node is seen, in pixels.
Vector3 ScreenPointOf(const Node& node);

}  // namespace Kestova::RewardScreens
