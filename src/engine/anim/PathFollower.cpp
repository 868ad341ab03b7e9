/*
 * Moves a node along a list of points. Follow sets the path up, and each frame raises `progress`,
 * from which Section and the fraction within it give the position. Call-backs run after the state
 * is set, so they may stop or replace the path.
 */
#include "engine/anim/PathFollower.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {

float PathFollower::LengthOf(const std::vector<Vector3>& points) {
    float total = 0;
    for (size_t index = 1; index < points.size(); ++index) total += glm::distance(points[index - 1], points[index]);
    return total;
}

void PathFollower::Follow(std::vector<Vector3> points, float speed) {
    isFollowing = !points.empty();
    if (!isFollowing) return;
    path = std::move(points);
    // Section and Heading need a next point, so a lone point is doubled. Its length of 0 then
    // takes progress straight to 1.
    if (path.size() == 1) path.push_back(path.front());
    length = LengthOf(path);
    unitsPerSecond = speed;
    progress = 0;
    pauseProgress.reset();
    isPaused = false;
    GetNode().SetPosition(path.front());
    onStart();
}

void PathFollower::PauseAt(size_t point) {
    if (!isFollowing) return;
    // Points are evenly spaced in progress: index 2 of 5 points lies at 2 / 4 = 0.5. The maximum
    // prevents a jump backwards.
    pauseProgress = std::max(progress, static_cast<double>(point) / static_cast<double>(path.size() - 1));
    isPaused = false;
}

Vector2 PathFollower::Heading() const {
    const Vector2 along = path.empty() ? Vector2() : Vector2(path[Section() + 1] - path[Section()]);
    return along == Vector2() ? Vector2(1, 0) : glm::normalize(along);
}

size_t PathFollower::Section() const {
    // At progress 1 the product is the last index, which has no next point, hence the limit.
    return std::min(static_cast<size_t>(progress * static_cast<double>(path.size() - 1)), path.size() - 2);
}

void PathFollower::OnFrame() {
    if (!isFollowing || isPaused) return;
    progress = length > 0 ? Clamp(progress + Time::Delta() * unitsPerSecond / length, 0, 1) : 1;
    if (pauseProgress && progress >= *pauseProgress) {
        progress = *std::exchange(pauseProgress, std::nullopt);
        isPaused = true;
    }
    const size_t section = Section();
    const double within = progress * static_cast<double>(path.size() - 1) - static_cast<double>(section);
    GetNode().SetPosition(progress == 1 ? path.back()
                                        : Lerp(path[section], path[section + 1], static_cast<float>(within)));
    if (facesAlongPath) GetNode().SetRotation({0, 0, std::atan2(Heading().y, Heading().x) * RadiansToDegrees});

    onUpdate();
    // Checked afresh because onUpdate may have called Stop or Follow. Clearing isFollowing before
    // onComplete lets a Follow made there stand.
    if (!isFollowing || progress < 1) return;
    isFollowing = false;
    onComplete();
}

}  // namespace Engine
