#include "drive/Newcomer.h"

#include "localmatch/player/KestoPlayer.h"

namespace {

using namespace EXName;
using namespace Seat;

constexpr double ReactionSeconds = 0.25;
constexpr Vector2 PressError{-0.1f, 0.1f};
constexpr double ServeSeconds = 1;
constexpr float ServeReach = 1.5f;
constexpr double StrikeBlurSeconds = 0.2;

/// Slower than this across the court, the ball is taken to stand still.
constexpr float StillSpeed = 0.5f;
constexpr char LandingMarker[] = "FallPlanePoint";
constexpr char OwnServeRing[] = "LeftPlayer/UIWite";

}  // namespace

void Newcomer::Play() {
    if (NetworkedBot::IsNeeded()) return hands.Play(networked.Decide());
    const Ref<KestoPlayer> player = OwnPlayer();
    if (!player) {
        hasSeenBall = false;
        ownServeSeenAt = -1;
        ForgetFlight();
    }
    hands.Play(player ? Decide(*player) : Keys{});
}

Newcomer::Keys Newcomer::Decide(const KestoPlayer& player) {
    Watch(player);
    if (IsOwnServe(player)) {
        if (ownServeSeenAt < 0) ownServeSeenAt = Time::Now();
        return Time::Now() - ownServeSeenAt < ServeSeconds ? Keys{} : Keys{StrikeKey};
    }
    ownServeSeenAt = -1;
    if (Time::Now() - struckAt < ReactionSeconds) return {};

    if (sight.direction < 0 && landing) return Receive(player, *landing);
    if (sight.direction > 0 && player.IsMeetUtimateSkill() && player.IsAnimMeetMove()) return {UltimateKey};
    return WalkTo(player, HomeX);
}

// The ring counts down over the server's head; without it, the ball resting at the own feet says the same.
bool Newcomer::IsOwnServe(const KestoPlayer& player) const {
    return Scene::Find(OwnServeRing) ||
           (sight.direction == 0 && std::abs(sight.position.x - player.Getpos().x) < ServeReach);
}

void Newcomer::Watch(const KestoPlayer& player) {
    if (Time::Delta() <= 0) return;
    // The marker pops up as the ball is struck, where it will land; the one for the last flight may still be fading,
    // and this one fades before a long flight ends, but a marker that has been seen is not forgotten.
    const Ref<Node> marker = Scene::Find(LandingMarker);
    if (marker && marker->Position().x != markerPlace) {
        markerPlace = marker->Position().x;
        landing = markerPlace;
        landingSeenAt = Time::Now();
    }

    const Vector2 position = player.KestoPos();
    const Vector2 velocity = hasSeenBall ? (position - sight.position) / Time::Delta() : Vector2(0);
    const int direction = std::abs(velocity.x) < StillSpeed ? 0 : velocity.x > 0 ? 1 : -1;
    // Setting off, or turning back: someone has struck it.
    if (hasSeenBall && direction != 0 && direction != sight.direction) SeeStrike();
    sight = {position, velocity, direction};
    hasSeenBall = true;
}

// The ball may show its new way a frame or two after the marker has shown where it goes: both are the one strike.
void Newcomer::SeeStrike() {
    const bool isMarkerOfThisStrike =
        landing && Time::Now() - landingSeenAt <= std::max(StrikeBlurSeconds, 2.0 * Time::Delta());
    struckAt = isMarkerOfThisStrike ? landingSeenAt : Time::Now();
    if (!isMarkerOfThisStrike) ForgetFlight();
    pressError = Draw(chance, PressError);
    hasPressed = false;
}

void Newcomer::ForgetFlight() {
    landing.reset();
}

Newcomer::Keys Newcomer::Receive(const KestoPlayer& player, float marker) {
    // It kicks where it is used to kick: at its foot's sweet spot.
    const Vector2 contact = Zone(player, false).perfectPoint;
    const float x = GuessCrossing(marker, contact.y);
    Keys keys = WalkTo(player, x - contact.x);
    const float secondsToContact = (sight.position.x - x) / -sight.velocity.x;
    // A late press waits for less of the flight.
    if (!hasPressed && secondsToContact <= player.GetAnimPerfectColliderTime(Stroke::Foot) - pressError) {
        keys.insert(StrikeKey);
        hasPressed = true;
    }
    return keys;
}

float Newcomer::GuessCrossing(float marker, float height) const {
    constexpr float Flat = 1e-4f;
    // Measured from the marker, toward the ball, whose landing height the marker's is.
    const float ball = sight.position.x - marker;
    if (std::abs(ball) < Flat || std::abs(sight.velocity.x) < Flat) return sight.position.x;
    const float slope = sight.velocity.y / sight.velocity.x;
    const float bend = (slope * ball - sight.position.y) / (ball * ball);
    const float lean = slope - 2 * bend * ball;

    const auto isAhead = [ball](float along) { return along * ball >= 0 && std::abs(along) <= std::abs(ball); };
    // The last time that it passes the height is the nearest to the marker; a ball that never comes down to it is
    // taken at the top of its flight.
    std::optional<float> along;
    const auto consider = [&](float root) {
        if (isAhead(root) && (!along || std::abs(root) < std::abs(*along))) along = root;
    };
    if (std::abs(bend) < Flat) {
        if (std::abs(lean) >= Flat) consider(height / lean);
    } else if (const float square = lean * lean + 4 * bend * height; square >= 0) {
        consider((-lean - std::sqrt(square)) / (2 * bend));
        consider((-lean + std::sqrt(square)) / (2 * bend));
    }
    if (!along && std::abs(bend) >= Flat && isAhead(-lean / (2 * bend))) along = -lean / (2 * bend);
    return marker + along.value_or(0);
}
