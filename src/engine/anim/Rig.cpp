/*
 * Blends several clips into one pose and writes it to the nodes. Connect runs first for each clip
 * and maps its tracks to channels, one per node and property, which clips share. A pose is then
 * BeginPose, one Add per clip with its weight, and ApplyPose. Numeric properties are summed by
 * weight, while Active and Sprite come whole from the heaviest clip.
 */
#include "engine/anim/Rig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

using Property = Clip::Property;

// Reads the node as it stands, so a channel has to be made before any pose has changed that
// property. Later clips reuse the channel and with it these first values.
Rig::Channel::Channel(Node& target, Property moved)
    : node(target),
      property(moved),
      drawable(target.GetComponent<Drawable>()),
      group(target.GetComponent<CanvasGroup>()) {
    // The Fill and Sprite cases dereference what CanWrite checks here.
    if (!CanWrite()) return;
    const Color color = drawable ? drawable->color : White;
    switch (property) {
        case Property::Offset: base = {target.AnchoredPosition(), 0, 0}; break;
        case Property::Angle: base = {target.LocalRotation(), 0}; break;
        case Property::Scale:
            base = {target.LocalScale(), 0};
            // Scale multiplies the base, so 1 leaves it unchanged. Offset and Angle are added to
            // it instead, and the properties without a base are written outright.
            rest = Vector4(1);
            break;
        case Property::Alpha: rest = Vector4(group ? group->alpha : color.a); break;
        case Property::Color: rest = {color.r, color.g, color.b, color.a}; break;
        case Property::Fill: rest = Vector4(drawable.As<Image>()->fill); break;
        case Property::Size: rest = {target.SizeDelta(), 0, 0}; break;
        case Property::Active: rest = Vector4(target.IsActiveSelf() ? 1 : 0); break;
        case Property::Sprite: baseSprite = *SpriteField(); break;
    }
}

bool Rig::Channel::CanWrite() const {
    switch (property) {
        case Property::Alpha: return group || drawable;
        case Property::Color: return drawable != nullptr;
        case Property::Fill: return drawable.As<Image>() != nullptr;
        case Property::Sprite: return SpriteField() != nullptr;
        default: return node != nullptr;
    }
}

Asset<Sprite>* Rig::Channel::SpriteField() const {
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(drawable.Get())) return &renderer->sprite;
    auto* image = dynamic_cast<Image*>(drawable.Get());
    return image ? &image->sprite : nullptr;
}

void Rig::Channel::Write(Vector4 value) {
    switch (property) {
        case Property::Offset: return node->SetAnchoredPosition(base + value);
        case Property::Angle: return node->SetLocalRotation({base.x, base.y, base.z + value.x});
        case Property::Scale: return node->SetLocalScale(Vector3(base * value));
        case Property::Size: return node->SetSizeDelta(value);
        case Property::Fill: return drawable.As<Image>()->SetFill(value.x);
        // Not mixed, so `value` is ignored: the held key decides, or the resting state when the
        // leading clip has no such track.
        case Property::Active: return node->SetActive((held ? held->value : rest).x != 0);
        case Property::Alpha: (group ? group->alpha : drawable->color.a) = value.x; return;
        case Property::Color: drawable->color = {value.x, value.y, value.z, value.w}; return;
        case Property::Sprite: *SpriteField() = held ? held->sprite : baseSprite; return;
    }
}

Rig::Wiring Rig::Connect(const Clip& clip, Node& root) {
    Wiring wiring;
    for (const Clip::Track& track : clip.tracks) {
        const Ref<Node> node = track.node == "." ? Ref<Node>(root) : root.FindBelow(track.node);
        if (!node) clip.source.Reject(fmt::format("{} has no node {}", root.Path(), track.node));
        const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.node == node && channel.property == track.property;
        });
        // When nothing was found this equals the size, the index that the new channel gets. It is
        // taken before emplace_back, which may invalidate `known`.
        wiring.push_back(known - channels.begin());
        if (known == channels.end() && !channels.emplace_back(*node, track.property).CanWrite()) {
            clip.source.Reject(fmt::format("{} shows nothing that can be posed so", node->Path()));
        }
    }
    return wiring;
}

void Rig::BeginPose() {
    heaviest = 0;
    for (Channel& channel : channels) {
        channel.mixed = channel.rest;
        channel.held = nullptr;
    }
}

// `wiring` must come from Connect for this same clip, since its entries run parallel to the
// tracks. On equal weights the clip added first keeps the lead.
void Rig::Add(const Clip& clip, const Wiring& wiring, float time, float weight) {
    if (weight <= 0) return;
    const bool leads = weight > heaviest;
    if (leads) {
        heaviest = weight;
        // Drops the former leader's keys, also on channels that this clip does not drive, so that
        // those return to rest.
        for (Channel& channel : channels) channel.held = nullptr;
    }
    for (size_t index = 0; index < wiring.size(); ++index) {
        const Clip::Track& track = clip.tracks[index];
        Channel& channel = channels[wiring[index]];
        // Relies on the order of the enum: whatever stands before Active can be mixed.
        if (track.property < Property::Active) {
            // Adding differences from rest lets a clip without this track count as rest. With rest
            // 1, a value of 0 at weight 0.25 gives 0.75 when the other clip leaves the property
            // alone.
            channel.mixed += (track.ValueAt(time) - channel.rest) * weight;
        } else if (leads) {
            channel.held = &track.KeyAt(time);
        }
    }
}

void Rig::ApplyPose() {
    for (Channel& channel : channels) {
        // Asked for every pose, since a node or component may have gone since Connect.
        if (channel.CanWrite()) channel.Write(channel.mixed);
    }
}

}  // namespace Engine
