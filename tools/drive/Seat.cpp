/*
 * Finds the player whom a bot steers, works out which way he must walk, and turns the set of keys
 * wanted in each frame into key events. Hands remembers the set that it fed last and sends Input
 * only the difference, so a bot states the whole set each time and not the changes.
 */
#include "drive/Seat.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/GameMgr.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"

namespace Seat {
namespace {

constexpr char DeclineKey[] = "escape";
constexpr char BoxRefusal[] = "UIMysticalBox/Decline";
constexpr float PlaceTolerance = 0.12f;

/// Only words that nothing covers can be read: an advert opened from the box lies over them, and the key that
/// declines the box would close the advert instead.
bool SeesBoxRefusal() {
    const Ref<Node> words = Scene::Find(BoxRefusal);
    if (!words) return false;
    const Ref<Node> hit = Input::HitTest(Canvas::LocalToScreen(*words, words->LocalRect().Center()));
    return hit && hit->IsWithin(*words);
}

}  // namespace

Ref<EXName::KestoPlayer> OwnPlayer() {
    const Ref<Kestova::GameMgr> game = Kestova::GameMgr::Existing();
    if (!game || !game->EXGameData || !game->EXGameData->my || !game->EXGameData->KestovaCode()) return {};
    if (EXName::GameStateMgr::Instance().GameState() != EXName::EGameState::GameStart) return {};
    return game->EXGameData->my->GetNode().GetComponent<EXName::KestoPlayer>();
}

const Kestova::XmlConfig::AareToolXml& Zone(const EXName::KestoPlayer& player, bool isHeader) {
    for (const auto& zone : player.RoleConfig->hurDataList) {
        if (zone.name == (isHeader ? EXName::Stroke::Head : EXName::Stroke::Foot)) return zone;
    }
    Fail("role {} lacks a hit area", player.Kind());
}

Keys WalkTo(const EXName::KestoPlayer& player, float x) {
    const float way = x - player.Getpos().x;
    // Inside the tolerance no key is wanted; without it he would step to and fro across the goal.
    // From -4.8 to -3 the way is 1.8, which is forward.
    if (std::abs(way) < PlaceTolerance) return {};
    return {way > 0 ? ForwardKey : BackKey};
}

float Draw(SeededRandom& chance, Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(chance.Next()) / static_cast<float>(SeededRandom::Modulus));
}

void Hands::Play(Keys wanted) {
    if (SeesBoxRefusal()) wanted.insert(DeclineKey);
    for (const char* button : {StrikeKey, UltimateKey, DeclineKey}) {
        // A button that went down in the last call is left out of this one, so a bot that wants it
        // all the time gets down, up, down in turn. Walking keys are not in the list and stay
        // down.
        if (held.contains(button)) wanted.erase(button);
    }
    Hold(wanted);
}

void Hands::Hold(const Keys& keys) {
    // Releases go first, so a turn from one walking key to the other never has both down.
    for (const std::string& key : held) {
        if (!keys.contains(key)) Input::FeedKey(key, false);
    }
    for (const std::string& key : keys) {
        if (!held.contains(key)) Input::FeedKey(key, true);
    }
    held = keys;
}

}  // namespace Seat
