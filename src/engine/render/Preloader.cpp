#include "engine/render/Preloader.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// Pixels from which decoding takes a good part of a frame.
constexpr float LargePicture = 400'000;

std::set<PictureId>& Expected() {
    static std::set<PictureId> expected;
    return expected;
}

template <class Shower>
void CollectLarge(const Node& root, std::set<PictureId>& pictures) {
    for (const Ref<Shower>& shower : root.GetComponentsInChildren<Shower>(Inactive::Include)) {
        if (!shower->sprite) continue;
        const Vector2 pixels = shower->sprite->Size() * shower->sprite->pixelsPerUnit;
        if (pixels.x * pixels.y >= LargePicture) pictures.insert(shower->sprite->picture);
    }
}

}  // namespace

void Preloader::Add(Node& node, std::string_view templatePath) {
    node.GetOrAddComponent<Preloader>()->unread.emplace_back(templatePath);
}

std::set<PictureId> Preloader::TakeExpected() {
    return std::exchange(Expected(), {});
}

// The frame in which the node appears has enough to do.
void Preloader::Draw(Painter&) {
    if (std::exchange(hasAppeared, true) && !unread.empty()) {
        const std::string path = std::move(unread.front());
        unread.pop_front();
        if (Content::Locate(path)) Read(path);
    }
    Expected().insert(pictures.begin(), pictures.end());
}

void Preloader::Read(const std::string& path) {
    const Node& root = templates.emplace_back(Content::Load<Template>(path))->Prototype();
    CollectLarge<Image>(root, pictures);
    CollectLarge<SpriteRenderer>(root, pictures);
}

}  // namespace Engine
