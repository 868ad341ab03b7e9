#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// The bones of a character that meet or hold the ball.
class PlayerSkeletonSeries final : public Component {
public:
    void Fields(auto& field) {
        field("head", head);
        field("LeftHand", LeftHand);
        field("RightHand", RightHand);
        field("LeftFoot", LeftFoot);
        field("RightFoot", RightFoot);
    }

    /// Empty for any name but those of the fields.
    Ref<Node> Bone(std::string_view name) {
        Ref<Node> found;
        auto compare = [&](std::string_view bone, const Ref<Node>& node) {
            if (bone == name) found = node;
        };
        Fields(compare);
        return found;
    }

    Ref<Node> head;
    Ref<Node> LeftHand;
    Ref<Node> RightHand;
    Ref<Node> LeftFoot;
    Ref<Node> RightFoot;
};

}  // namespace Kestova
