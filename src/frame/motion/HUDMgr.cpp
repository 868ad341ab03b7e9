/*
 * Moves each follower, on every frame, to the spot on the screen where its target appears. The
 * target's position goes to screen coordinates through one camera and back to the world through
 * the other.
 */
#include "frame/motion/HUDMgr.h"

namespace MKBasic::UI {

void HUDMgr::Add(const std::string& key, Camera& targetCamera, Ref<Node> target, Camera& followCamera, Node& follow) {
    // The depth is measured once, here, so the follower keeps its distance from its camera however
    // the target moves.
    const float followZ = followCamera.WorldToScreen(follow.Position()).z;
    itemDic.emplace(key, Item{targetCamera, std::move(target), followCamera, follow, followZ});
}

void HUDMgr::SetTarget(const std::string& key, Ref<Node> target) {
    if (const auto found = itemDic.find(key); found != itemDic.end()) found->second.target = std::move(target);
}

void HUDMgr::OnFrame() {
    for (const auto& [key, item] : itemDic) {
        // An entry that lacks one of its four references is skipped but stays in the map.
        if (!item.targetCamera || !item.target || !item.followCamera || !item.follow) continue;
        const Vector2 screen = item.targetCamera->WorldToScreen(item.target->Position());
        item.follow->SetPosition(item.followCamera->ScreenToWorld({screen, item.followZ}));
    }
}

}  // namespace MKBasic::UI
