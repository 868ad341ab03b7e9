#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "frame/patterns/Singletion.h"

namespace MKBasic::UI {

/// Keeps pieces of the interface over things that another camera sees.
class HUDMgr final : public Common::SceneSingletion<HUDMgr> {
public:
    /// Does nothing when the key is taken.
    void Add(const std::string& key, Camera& targetCamera, Ref<Node> target, Camera& followCamera, Node& follow);
    void Remove(const std::string& key) { itemDic.erase(key); }
    void SetTarget(const std::string& key, Ref<Node> target);
    void Clear() { itemDic.clear(); }

private:
    struct Item {
        Ref<Camera> targetCamera;
        Ref<Node> target;
        Ref<Camera> followCamera;
        Ref<Node> follow;
        /// The follower's distance in front of its camera.
        float followZ = 0;
    };

    void OnFrame() override;

    std::map<std::string, Item> itemDic;
};

}  // namespace MKBasic::UI
