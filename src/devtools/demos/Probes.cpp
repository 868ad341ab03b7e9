/*
 * Two trials for a developer: a node that jitters while a key is held, and a name lookup written
 * to the log.
 */
#include "devtools/demos/Probes.h"

#include "engine/platform/Network.h"
#include "engine/ui/Input.h"

namespace {

constexpr float ShakeRadius = 0.2f;

Vector3 InsideUnitSphere() {
    const auto draw = [] { return Random::Range(-1.0f, 1.0f); };
    while (true) {
        const Vector3 point{draw(), draw(), draw()};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void HAHA::OnFrame() {
    if (!Input::IsKeyHeld("Space")) return;
    // Taking off the last offset first keeps the shakes from adding up, and keeps moves made by
    // other code.
    const Vector3 rest = GetNode().LocalPosition() - shakePos;
    shakePos = InsideUnitSphere() * ShakeRadius;
    GetNode().SetLocalPosition(rest + shakePos);
}

void NewBehaviourScript::ssss(const std::string& host) {
    for (const Network::Address& address : Network::LookUp(host)) {
        Log::Error(address.text);
        Log::Error(address.isIPv4 ? "::ffff:" + address.text : address.text);
    }
}
