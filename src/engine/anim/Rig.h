#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace Engine {

class CanvasGroup;
class Drawable;

/// The properties that an animator's clips move. It mixes the clips' values and writes them to the nodes.
class Rig {
public:
    /// For each of a clip's tracks, the channel that it drives.
    using Wiring = std::vector<size_t>;

    /// A track whose node or component is missing below `root` is a `ContentError`.
    Wiring Connect(const Clip& clip, Node& root);

    void BeginPose();
    /// The weights of one pose add up to 1. What cannot be mixed goes by the heaviest clip.
    void Add(const Clip& clip, const Wiring& wiring, float time, float weight);
    void ApplyPose();

private:
    struct Channel {
        Channel(Node& target, Clip::Property moved);

        bool CanWrite() const;
        void Write(Vector4 value);
        Asset<Sprite>* SpriteField() const;

        Ref<Node> node;
        Clip::Property property;
        Ref<Drawable> drawable;
        Ref<CanvasGroup> group;
        /// As the template has it.
        Vector4 base;
        Asset<Sprite> baseSprite;
        /// The value that leaves it so.
        Vector4 rest;

        Vector4 mixed;
        const Clip::Key* held = nullptr;
    };

    std::vector<Channel> channels;
    float heaviest = 0;
};

}  // namespace Engine
