#pragma once

#include "engine/anim/Ease.h"
#include "engine/assets/Xml.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Sent to the animator's node when a clip passes `time`, however long the frame is.
struct ClipEvent {
    float time = 0;
    std::string call;
    std::string argument;

    void Fields(auto& field) {
        field("time", time);
        field("call", call);
        field("argument", argument);
    }
};

/// Properties of named nodes over time. See docs/content.md for the file.
struct Clip {
    static constexpr std::string_view Extension = ".clip";

    /// The last two jump from key to key.
    enum class Property { Offset, Angle, Scale, Alpha, Color, Fill, Size, Active, Sprite };

    struct Key {
        float time = 0;
        /// Of the way to this key.
        Ease ease = Ease::Linear;
        Vector4 value;
        Asset<Sprite> sprite;
    };

    struct Track {
        /// The last key that has been reached, or else the first.
        const Key& KeyAt(float time) const;
        Vector4 ValueAt(float time) const;

        std::string node;
        Property property = Property::Offset;
        std::vector<Key> keys;
    };

    static std::shared_ptr<Clip> Read(const std::string& path);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    SourceLine source;
};

/// An animator's states. The first is the default.
struct AnimatorStates {
    static constexpr std::string_view Extension = ".animator";

    struct Blend {
        float at = 0;
        Asset<Clip> clip;

        void Fields(auto& field) {
            field("at", at);
            field("clip", clip);
        }
    };

    /// Taken when the parameter `when` is set, or `unless` is not.
    struct Transition {
        std::string to, when, unless;
        float blend = 0;

        void Fields(auto& field) {
            field("to", to);
            field("when", when);
            field("unless", unless);
            field("blend", blend);
        }
    };

    struct State {
        std::string name, blendBy, speedBy, then;
        /// Sets the state's length and events. With blends it is the first of theirs.
        Asset<Clip> clip;
        float blend = 0;
        std::vector<Blend> blends;
        std::vector<Transition> transitions;

        void Fields(auto& field) {
            field("name", name);
            field("clip", clip);
            field("blendBy", blendBy);
            field("speedBy", speedBy);
            field("then", then);
            field("blend", blend);
            field("Blend", blends);
            field("Transition", transitions);
        }
    };

    /// `<Include path="..."/>` stands for the states of another file.
    static std::shared_ptr<AnimatorStates> Read(const std::string& path);

    std::vector<State> states;
};

}  // namespace Engine
