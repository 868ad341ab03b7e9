#include "engine/render/Preloader.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

Preloader::Expected& AllExpected() {
    static Preloader::Expected expected;
    return expected;
}

std::set<PictureId>& Held() {
    static std::set<PictureId> held;
    return held;
}

bool IsWithin(const Node& node, const Node* branch) {
    for (const Node* at = &node; branch && at; at = at->Parent().Get()) {
        if (at == branch) return true;
    }
    return false;
}

/// Those of `leftOut` and below it are not collected.
template <class Shower>
void Collect(const Node& root, bool collectsSmall, Preloader::Expected& pictures, const Node* leftOut = nullptr) {
    for (const Ref<Shower>& shower : root.GetComponentsInChildren<Shower>(Inactive::Include)) {
        if (!shower->sprite || IsWithin(shower->GetNode(), leftOut)) continue;
        // These take the longest to decode, and have a texture of their own, so that loading them early crowds no page.
        const glm::ivec2 pixels = glm::round(shower->sprite->Size() * shower->sprite->pixelsPerUnit);
        if (!TextureCache::SharesPage(pixels.x, pixels.y)) {
            pictures.large.insert(shower->sprite->picture);
        } else if (collectsSmall) {
            pictures.small.insert(shower->sprite->picture);
        }
    }
}

/// The small ones: a large one would lie decoded whole beside its texture, and goes into it a band at a time instead.
void DecodeAllAhead(const Preloader::Expected& pictures) {
    Preloader::DecodeAhead({pictures.small.begin(), pictures.small.end()});
}

}  // namespace

// A loading screen's templates are read at once, so that their small pictures are decoded while the window is made, and
// their large ones begun in its first frame.
void Preloader::Add(Node& node, std::string_view templatePath, bool isWaitedFor) {
    const Ref<Preloader> preloader = node.GetOrAddComponent<Preloader>();
    preloader->isWaitedFor = preloader->isWaitedFor || isWaitedFor;
    if (!isWaitedFor) {
        preloader->unread.push_back({std::string(templatePath), {}});
    } else if (const std::string path(templatePath); Content::Locate(path)) {
        const Expected before = preloader->pictures;
        preloader->Read(path);
        Expected added;
        std::ranges::set_difference(preloader->pictures.large, before.large,
                                    std::inserter(added.large, added.large.end()));
        std::ranges::set_difference(preloader->pictures.small, before.small,
                                    std::inserter(added.small, added.small.end()));
        DecodeAllAhead(added);
    }
}

void Preloader::AddWithout(Node& node, std::string_view templatePath, std::string_view leftOut) {
    node.GetOrAddComponent<Preloader>()->unread.push_back({std::string(templatePath), std::string(leftOut)});
}

void Preloader::DecodeAhead(const Node& root) {
    Expected pictures;
    Collect<Image>(root, true, pictures);
    Collect<SpriteRenderer>(root, true, pictures);
    DecodeAllAhead(pictures);
}

void Preloader::DecodeAhead(const std::vector<PictureId>& pictures) {
    TextureCache::DecodeAhead(pictures);
}

// What was asked for before is forgotten: those that still ask do so again before the renderer's next frame.
void Preloader::LetGoOfTheRest() {
    AllExpected() = {.dropsTheRest = true};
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
        const Unread next = std::move(unread.front());
        unread.pop_front();
        if (Content::Locate(next.path)) Read(next.path, next.leftOut);
    }
    Expected& expected = AllExpected();
    expected.large.insert(pictures.large.begin(), pictures.large.end());
    expected.small.insert(pictures.small.begin(), pictures.small.end());
    expected.isAwaited = expected.isAwaited || isWaitedFor;
}

void Preloader::Read(const std::string& path, std::string_view leftOut) {
    const Node& root = templates.emplace_back(Content::Load<Template>(path))->Prototype();
    const Ref<Node> without = leftOut.empty() ? nullptr : root.Find(leftOut);
    Collect<Image>(root, isWaitedFor, pictures, without.Get());
    Collect<SpriteRenderer>(root, isWaitedFor, pictures, without.Get());
}

}  // namespace Engine
