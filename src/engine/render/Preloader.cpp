#include "engine/render/Preloader.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// Pixels from which decoding takes a good part of a frame.
constexpr float LargePicture = 400'000;

Preloader::Expected& AllExpected() {
    static Preloader::Expected expected;
    return expected;
}

std::set<PictureId>& Held() {
    static std::set<PictureId> held;
    return held;
}

template <class Shower>
void Collect(const Node& root, bool collectsSmall, Preloader::Expected& pictures) {
    for (const Ref<Shower>& shower : root.GetComponentsInChildren<Shower>(Inactive::Include)) {
        if (!shower->sprite) continue;
        const Vector2 pixels = shower->sprite->Size() * shower->sprite->pixelsPerUnit;
        if (pixels.x * pixels.y >= LargePicture) {
            pictures.large.insert(shower->sprite->picture);
        } else if (collectsSmall) {
            pictures.small.insert(shower->sprite->picture);
        }
    }
}

}  // namespace

void Preloader::Add(Node& node, std::string_view templatePath, bool isWaitedFor) {
    const Ref<Preloader> preloader = node.GetOrAddComponent<Preloader>();
    preloader->unread.emplace_back(templatePath);
    preloader->isWaitedFor = preloader->isWaitedFor || isWaitedFor;
}

Preloader::Expected Preloader::TakeExpected() {
    return std::exchange(AllExpected(), {});
}

void Preloader::NoteHeld(std::set<PictureId> pictures) {
    Held() = std::move(pictures);
}

bool Preloader::IsBusy() const {
    const bool isDone = unread.empty() && std::ranges::includes(Held(), pictures.large) &&
                        std::ranges::includes(Held(), pictures.small);
    return lastDrawn + 1 >= Time::FrameCount() && !isDone;
}

// The frame in which the node appears has enough to do.
void Preloader::Draw(Painter&) {
    lastDrawn = Time::FrameCount();
    if (std::exchange(hasAppeared, true) && !unread.empty()) {
        const std::string path = std::move(unread.front());
        unread.pop_front();
        if (Content::Locate(path)) Read(path);
    }
    AllExpected().large.insert(pictures.large.begin(), pictures.large.end());
    AllExpected().small.insert(pictures.small.begin(), pictures.small.end());
}

void Preloader::Read(const std::string& path) {
    const Node& root = templates.emplace_back(Content::Load<Template>(path))->Prototype();
    Collect<Image>(root, isWaitedFor, pictures);
    Collect<SpriteRenderer>(root, isWaitedFor, pictures);
}

}  // namespace Engine
