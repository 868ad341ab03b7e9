#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Engine {
class AudioSource;
}

namespace Kestova::XmlConfig {
struct AnimationClipData;
}

/// What is seen and heard around a player in either kind of match. `at` is a point of the court.
namespace Kestova::PlayerEffects {

/// Where screen effects hang that stay where they began, and those that follow a chair's player.
Ref<Node> HudLayer();
Ref<Node> ScreenAnchor(EPlayerChair chair);
void MoveScreenAnchor(EPlayerChair chair, Vector3 at);

/// An effect that follows the player on the screen until the caller destroys it.
Ref<Node> Attach(EPlayerChair chair, std::string_view key);
/// A screen effect that ends by itself.
void Show(std::string_view key, Vector3 at, Node* parent, bool isMirror = false);

void ShowTakeOff(Vector3 at);
void ShowBallStop(Vector3 at);
/// The flash, caption and sound that every ultimate has.
void AnnounceUltimate(EPlayerChair chair, int roleKind, Vector3 at);
/// Of the scientist's ultimate, and of the bear's.
void ShowWarpField(float x);
void ShowRainCloud(EPlayerChair chair);
/// The bull's, which stays hidden until the caller shows it.
Ref<Node> AttachChargeDust(EPlayerChair chair);

/// One of the role's clips whose names hold `key` without its digits, or else `key`.
std::string PickClip(const std::vector<XmlConfig::AnimationClipData>& clips, std::string_view key);

/// The sound of the own player's steps. Without `Init` it is silent.
class Footsteps {
public:
    void Init(Node& player);
    void Play();
    /// Lets the last step ring out.
    void Stop();

private:
    Ref<AudioSource> source;
};

}  // namespace Kestova::PlayerEffects
