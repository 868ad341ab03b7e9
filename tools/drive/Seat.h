#pragma once

#include <set>
#include <string>

#include "engine/Engine.h"

namespace EXName {
class KestoPlayer;
}
namespace Kestova::XmlConfig {
struct AareToolXml;
}

/// What the bots that play the own seat of a local match share: the keys, the seat, and the hands on the keys.
namespace Seat {

using Keys = std::set<std::string>;

inline constexpr char BackKey[] = "a";
inline constexpr char ForwardKey[] = "d";
inline constexpr char StrikeKey[] = "space";
inline constexpr char UltimateKey[] = "q";

/// Where the own player waits for the coming ball.
inline constexpr float HomeX = -4.8f;

/// The own player, while a rally is on or about to be served.
Ref<EXName::KestoPlayer> OwnPlayer();
/// The hit area of the player's kick or header.
const Kestova::XmlConfig::AareToolXml& Zone(const EXName::KestoPlayer& player, bool isHeader);
Keys WalkTo(const EXName::KestoPlayer& player, float x);
/// Uniform in the range.
float Draw(SeededRandom& chance, Vector2 range);

/// Holds the keys that a bot wants, as a person's fingers would.
class Hands {
public:
    /// Before each frame. A button acts once for each press, so it is let go in between; and the words that decline
    /// the mystery box are taken as soon as they can be seen, since no bot watches adverts.
    void Play(Keys wanted);
    void Release() { Hold({}); }

private:
    void Hold(const Keys& keys);

    Keys held;
};

}  // namespace Seat
