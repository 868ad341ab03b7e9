/*
 * Simulates and draws short-lived sprites that a node throws out. Each late frame, while something
 * is emitting or alive, Advance ages and moves the particles, drops the expired ones and lets Emit
 * call Spawn for bursts and for what the rates have built up. Particles live in the node's space,
 * or in the world when `trails` is set, in which case Draw converts them back.
 */
#include "engine/anim/Particles.h"

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr size_t MostParticles = 500;
constexpr float FadingShare = 1.0f / 3;
constexpr float LongestStep = 0.1f;

/// Apart from the game's, so that sparks, which depend on the frame rate, never change a match's draws.
struct Chance {
    SeededRandom random;
};

float Within(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(PerRun<Chance>().random.Next() / double{SeededRandom::Modulus}));
}

Vector2 Towards(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

}  // namespace

// Leaves particles in the air alone. The negative clock counts off the delay, and forgetting the
// last position keeps an earlier move of the node from counting as travel.
void Particles::Play() {
    isEmitting = true;
    isBurstDue = true;
    clock = -delay;
    owed = 0;
    lastPosition.reset();
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::OnLateFrame() {
    if (IsPlaying()) Advance(std::min(realTime ? Time::RealDelta() : Time::Delta(), LongestStep));
}

void Particles::Advance(float seconds) {
    // The exponential makes the decay independent of the frame length: drag 2 keeps 0.819 of the
    // speed over 0.1 s, the same as two steps of 0.05 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Without the check on time, a burst that is due could go off while time stands still.
    if (isEmitting && seconds > 0) Emit(seconds);
}

void Particles::Emit(float seconds) {
    const Vector2 position = GetNode().Position();
    // Zero on the first call after Play. Taken before the delay is checked, so that movement
    // during the delay does not count afterwards.
    const Vector2 travel = position - std::exchange(lastPosition, position).value_or(position);
    clock += seconds;
    if (clock < 0) return;

    for (int left = std::exchange(isBurstDue, false) ? burst : 0; left > 0; --left) Spawn({});
    // The cap keeps a leap of the node from owing more than may live at once. With 2.5 owed, the
    // loop below puts particles 0.6 and 0.2 of the way back and leaves 0.5 owed.
    owed = std::min(owed + rate * seconds + ratePerUnit * glm::length(travel), float{MostParticles});
    // Strewn along the way that the node came, so that a fast ball leaves no gaps.
    for (const float due = owed; owed >= 1; owed -= 1) Spawn(-travel * (owed - 1) / due);

    if (clock < duration) return;
    clock = 0;
    isEmitting = isBurstDue = loop;
}

void Particles::Spawn(Vector2 worldShift) {
    if (particles.size() >= MostParticles) return;
    const Vector2 spoke = Towards(Within(outward ? Vector2(0, 360) : direction));
    const Vector2 place = outward ? spoke : Towards(Within({0, 360}));
    Particle particle{.velocity = spoke * Within(speed),
                      .life = Within(life),
                      .size = Within(size),
                      .angle = Within(angle),
                      .spin = Within(spin)};
    switch (shape) {
        // The square root spreads particles evenly over the surface: a quarter of them land within
        // half the radius, where without it half of them would.
        case EmitterShape::Disc: particle.position = place * area * std::sqrt(Within({0, 1})); break;
        case EmitterShape::Ring: particle.position = place * area; break;
        case EmitterShape::Box: particle.position = area * Vector2{Within({-1, 1}), Within({-1, 1})}; break;
    }
    if (!colors.empty()) particle.color = colors[PerRun<Chance>().random.Next(0, static_cast<int>(colors.size()))];
    if (trails) {
        const Placement toWorld = GetNode().ToWorld();
        particle.position = toWorld.Point(particle.position) + worldShift;
        particle.velocity = toWorld.Direction(particle.velocity);
    }
    particles.push_back(particle);
}

void Particles::Draw(Painter& painter) {
    if (particles.empty()) return;
    const Placement space = trails ? GetNode().ToWorld().Inverse() : Placement{};
    const Vector2 reach(0.5f, sprite ? 0.5f * sprite->Size().y / sprite->Size().x : 0.5f);
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        const float width = particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(share));
        Color tint = color * particle.color;
        // Without a curve, share 0.9 gives 0.1 * 3 = 0.3, and shares up to two thirds stay at 1.
        tint.a *= alphaOverLife.IsEmpty() ? Clamp01((1 - share) / FadingShare) : alphaOverLife.Evaluate(share);

        const Vector2 motion = space.Direction(particle.velocity);
        // A zero vector cannot be normalized, so a particle at rest falls back on its angle.
        const Vector2 xAxis = facesMotion && motion != Vector2() ? glm::normalize(motion) : Towards(particle.angle);
        const Placement placement{xAxis, {-xAxis.y, xAxis.x}, {space.Point(particle.position), 0}};
        painter.DrawSprite(sprite.get(), {-reach * width, reach * width}, {tint, additive}, Painter::Whole, placement);
    }
}

}  // namespace Engine
