#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its node through world points on scaled time. The whole path takes its length divided by the speed, and each
/// section takes the same share of that time, so the node is slower where the points are denser.
class PathFollower final : public Component {
public:
    static float LengthOf(const std::vector<Vector3>& points);

    /// Replaces the running path. The node is at the first point at once.
    void Follow(std::vector<Vector3> points, float speed);
    void Stop() { isFollowing = false; }
    void SetPaused(bool paused) { isPaused = paused; }
    /// Runs on to that point of the path and pauses exactly there; at once when it has been passed.
    void PauseAt(size_t point);
    void SetSpeed(float speed) { unitsPerSecond = speed; }

    bool IsFollowing() const { return isFollowing; }
    bool IsPaused() const { return isPaused; }
    /// From 0 to 1.
    float Progress() const { return static_cast<float>(progress); }
    /// Along the present section, with length 1.
    Vector2 Heading() const;

    /// Turns the node's x axis along the path.
    bool facesAlongPath = false;
    Action onStart;
    /// After every move, the last included.
    Action onUpdate;
    Action onComplete;

private:
    void OnFrame() override;
    size_t Section() const;

    std::vector<Vector3> path;
    float length = 0;
    float unitsPerSecond = 0;
    double progress = 0;
    std::optional<double> pauseProgress;
    bool isFollowing = false;
    bool isPaused = false;
};

}  // namespace Engine
