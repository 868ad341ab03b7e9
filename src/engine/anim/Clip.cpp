/*
 * Reads clips and state lists from XML, and samples the clips' tracks. A clip is written by key,
 * and a key may pose several nodes; reading turns that round into one track for each node and
 * property, with only the keys that set it. The order of times is checked before tracks are built,
 * since `KeyAt` searches them as sorted. State lists take in their includes as they are read, and
 * their targets are checked at the end.
 */
#include "engine/anim/Clip.h"

#include <filesystem>

#include "engine/assets/FieldReader.h"

namespace Engine {
namespace {

struct PoseRecord {
    std::string node;
    std::optional<Vector2> offset, scale, size;
    std::optional<float> angle, alpha, fill;
    std::optional<bool> active;
    std::optional<Color> color;
    Asset<Sprite> sprite;

    void Fields(auto& field) {
        field("node", node);
        field("offset", offset);
        field("angle", angle);
        field("scale", scale);
        field("alpha", alpha);
        field("color", color);
        field("fill", fill);
        field("size", size);
        field("active", active);
        field("sprite", sprite);
    }
};

struct KeyRecord {
    float time = 0;
    Ease ease = Ease::InOutSine;
    std::vector<PoseRecord> poses;

    void Fields(auto& field) {
        field("time", time);
        field("ease", ease);
        field("Pose", poses);
    }
};

struct ClipRecord {
    float length = 0;
    bool loop = false;
    std::vector<KeyRecord> keys;
    std::vector<ClipEvent> events;

    void Fields(auto& field) {
        field("length", length);
        field("loop", loop);
        field("Key", keys);
        field("Event", events);
    }
};

// Makes the track when there is none. The caller adds a key at once, so no track is left empty,
// which `CloseLoop` and `KeyAt` rely on.
Clip::Track& TrackOf(Clip& clip, const std::string& node, Clip::Property property) {
    for (Clip::Track& track : clip.tracks) {
        if (track.node == node && track.property == property) return track;
    }
    return clip.tracks.emplace_back(Clip::Track{node, property});
}

// Values travel as four numbers, so one interpolation serves all properties. A sprite has no
// number, so its key carries the sprite itself.
void AddPose(Clip& clip, const KeyRecord& key, const PoseRecord& pose) {
    using Property = Clip::Property;
    const auto add = [&](Property property, Vector4 value) {
        TrackOf(clip, pose.node, property).keys.push_back({key.time, key.ease, value, pose.sprite});
    };
    if (pose.offset) add(Property::Offset, {*pose.offset, 0, 0});
    if (pose.angle) add(Property::Angle, Vector4(*pose.angle));
    if (pose.scale) add(Property::Scale, {*pose.scale, 1, 1});
    if (pose.color) add(Property::Color, {pose.color->r, pose.color->g, pose.color->b, pose.color->a});
    if (pose.alpha) add(Property::Alpha, Vector4(*pose.alpha));
    if (pose.fill) add(Property::Fill, Vector4(*pose.fill));
    if (pose.size) add(Property::Size, {*pose.size, 0, 0});
    if (pose.active) add(Property::Active, Vector4(*pose.active ? 1 : 0));
    if (pose.sprite) add(Property::Sprite, {});
}

/// A loop runs on from its last key to its first, so its first pose is written once.
void CloseLoop(Clip::Track& track, float length) {
    // Left alone when a key stands at the end already or the track starts late. With length 2 and
    // keys at 0 and 1.5, a copy of the first is put at 2, and its ease shapes the way back.
    if (track.keys.back().time >= length || track.keys.front().time > 0) return;
    track.keys.push_back(track.keys.front());
    track.keys.back().time = length;
}

void CheckTargets(const AnimatorStates& all, const AnimatorStates::State& state, const SourceLine& source) {
    const auto check = [&](const std::string& name) {
        if (std::ranges::count(all.states, name, &AnimatorStates::State::name) == 0) {
            source.Reject(fmt::format("{} leads to the unknown state {}", state.name, name));
        }
    };
    if (!state.then.empty()) check(state.then);
    for (const AnimatorStates::Transition& transition : state.transitions) check(transition.to);
}

}  // namespace

const Clip::Key& Clip::Track::KeyAt(float time) const {
    // The last key at or before the time, or the first key when all come later. Of keys with equal
    // times the last wins, so two of them make a jump.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? keys.front() : *(after - 1);
}

Vector4 Clip::Track::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = *(&from + 1);
    // The ease is that of the key led to. `to` is later than `time`, so the divisor is above zero.
    // From 0 at second 1 to 10 at second 3, second 2 is half way, and InOutSine gives 5.
    return LerpUnclamped(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

std::shared_ptr<Clip> Clip::Read(const std::string& path) {
    const XmlElement root = Content::ReadXml(path);
    ClipRecord record;
    ReadFields(root, record);
    if (record.length <= 0) root.source.Reject("a clip needs a length");
    if (!std::ranges::is_sorted(record.keys, {}, &KeyRecord::time)) root.source.Reject("the keys' times do not rise");

    auto clip = std::make_shared<Clip>(
        Clip{std::filesystem::path(path).stem(), record.length, record.loop, {}, record.events, root.source});
    for (const KeyRecord& key : record.keys) {
        for (const PoseRecord& pose : key.poses) AddPose(*clip, key, pose);
    }
    for (Track& track : clip->tracks) {
        if (clip->loop) CloseLoop(track, clip->length);
    }
    return clip;
}

std::shared_ptr<AnimatorStates> AnimatorStates::Read(const std::string& path) {
    const XmlElement root = Content::ReadXml(path);
    auto all = std::make_shared<AnimatorStates>();
    for (const XmlElement& element : root.children) {
        if (element.name == "Include") {
            const XmlAttribute& other = element.Require("path");
            // Included states are copied in at this place, and order counts: an animator's default
            // is the first state.
            const auto shared = Content::Load<AnimatorStates>(Content::Resolve(other.value, Extension, other.source));
            all->states.insert(all->states.end(), shared->states.begin(), shared->states.end());
            continue;
        }
        State& state = all->states.emplace_back();
        ReadFields(element, state);
        // A lone clip becomes a single blend at 0; with blends, the first one's clip takes the
        // place of `clip`. Either way an animator finds both, and takes length and events from the
        // first blend.
        if (state.blends.empty()) state.blends.push_back({0, state.clip});
        state.clip = state.blends.front().clip;
        if (std::ranges::count(state.blends, nullptr, &Blend::clip) > 0) element.source.Reject("a state needs a clip");
    }
    if (all->states.empty()) root.source.Reject("there are no states");
    // Only now are all names known, so a state may lead to one further down.
    for (const State& state : all->states) CheckTargets(*all, state, root.source);
    return all;
}

}  // namespace Engine
