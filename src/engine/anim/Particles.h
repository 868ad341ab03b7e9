#pragma once

#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// `Disc` and `Box` scatter particles within `area`, `Ring` on its rim.
enum class EmitterShape { Disc, Ring, Box };
ENUM_NAMES(EmitterShape, Disc, Ring, Box)

/// Throws out sprites. Lengths are in the node's units; a range is "least most", and each particle draws from it.
class Particles final : public Drawable {
public:
    void Fields(auto& field) {
        Drawable::Fields(field);
        field("sprite", sprite);
        field("additive", additive);
        field("playOnEnable", playOnEnable);
        field("realTime", realTime);
        field("delay", delay);
        field("duration", duration);
        field("loop", loop);
        field("burst", burst);
        field("rate", rate);
        field("ratePerUnit", ratePerUnit);
        field("shape", shape);
        field("area", area);
        field("outward", outward);
        field("direction", direction);
        field("speed", speed);
        field("gravity", gravity);
        field("drag", drag);
        field("life", life);
        field("size", size);
        field("angle", angle);
        field("spin", spin);
        field("facesMotion", facesMotion);
        field("colors", colors);
        field("sizeOverLife", sizeOverLife);
        field("alphaOverLife", alphaOverLife);
        field("trails", trails);
    }

    /// Starts to emit from the beginning.
    void Play();
    /// Stops emitting; what is in the air lives on.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }
    void Advance(float seconds);

    void Draw(Painter& painter) override;

    Asset<Sprite> sprite;
    bool additive = false;
    bool playOnEnable = true;
    bool realTime = false;

    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// At the start of each pass.
    int burst = 0;
    /// Per second, and per unit that the node travels.
    float rate = 0;
    float ratePerUnit = 0;

    EmitterShape shape = EmitterShape::Disc;
    /// Half the shape's width and height.
    Vector2 area;
    /// Flies away from the shape's centre, whatever `direction` says.
    bool outward = false;
    /// Range of degrees, anticlockwise from +x.
    Vector2 direction{0, 360};
    Vector2 speed;
    Vector2 gravity;
    /// The rate at which speed decays, per second.
    float drag = 0;

    Vector2 life{1};
    /// Range of the sprite's width.
    Vector2 size{1};
    Vector2 angle;
    /// Range of degrees per second.
    Vector2 spin;
    /// Turns the sprite's x axis along its flight.
    bool facesMotion = false;
    /// Each particle takes one, on top of `color`.
    std::vector<Color> colors;
    /// Factors over the share of its life. Without a curve the size stays, and the last third of the life fades.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Particles stay behind when the node moves.
    bool trails = false;

private:
    struct Particle {
        /// In the world when it trails, else in the node's space.
        Vector2 position;
        Vector2 velocity;
        float age = 0, life = 0, size = 0, angle = 0, spin = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Emit(float seconds);
    void Spawn(Vector2 worldShift);

    std::vector<Particle> particles;
    /// Where the node was last seen. Empty until then, since an effect is placed after it is shown.
    std::optional<Vector2> lastPosition;
    float clock = 0;
    /// The fraction of a particle that the rates have built up.
    float owed = 0;
    bool isEmitting = false;
    bool isBurstDue = false;
};

}  // namespace Engine
