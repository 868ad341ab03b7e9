#pragma once

#include <deque>
#include <set>

#include "engine/assets/Content.h"
#include "engine/render/Drawable.h"
#include "engine/render/Pictures.h"

namespace Engine {

class Template;

/// While its node is shown, gets ready what is likely to be shown next: it reads one template a frame, and has their
/// large pictures decoded in the background, as far as the large pictures' budget allows. A loading screen's are read
/// at once, and their small pictures decoded. Where nothing is drawn it does nothing, and the game never waits for it,
/// except behind a loading screen.
class Preloader final : public Drawable {
public:
    /// What the renderer is asked to load.
    struct Expected {
        /// One at a time, on another thread.
        std::set<PictureId> large;
        /// At once, for a loading screen has nothing else to do.
        std::set<PictureId> small;
        /// A loading screen waits for them: a large one is begun at once, and waited for.
        bool isAwaited = false;
        /// The large pictures that are neither drawn nor expected are dropped at once, and not only when others need
        /// their room.
        bool dropsTheRest = false;
    };

    /// `isWaitedFor`: a loading screen waits for it, so that its small pictures are loaded too, and it is read at once.
    static void Add(Node& node, std::string_view templatePath, bool isWaitedFor = false);
    /// As `Add`, but without the pictures of the template's node at `leftOut` and of those below it: of two banners
    /// for two outcomes, the one that did not come.
    static void AddWithout(Node& node, std::string_view templatePath, std::string_view leftOut);
    /// Has the small pictures that the node and those below it show decoded on other threads from now, for a screen
    /// that is about to appear, such as a loading screen before there is a window.
    static void DecodeAhead(const Node& root);
    /// As above, in this order.
    static void DecodeAhead(const std::vector<PictureId>& pictures);
    /// For a screen that knows that what is hidden now will not be shown again soon, such as the ultimates of a decided
    /// match: in the next frame, the renderer drops the large pictures that it neither draws nor is asked for.
    static void LetGoOfTheRest();
    /// For the renderer: the pictures that all have asked for since the last call.
    static Expected TakeExpected();
    /// For the renderer: which of those it holds now.
    static void NoteHeld(std::set<PictureId> pictures);

    /// Drawn in the last frame, and not yet done: something is still to be read, or a large picture to be loaded. A
    /// loading screen waits for it; where nothing is drawn there is nothing to wait for.
    bool IsBusy() const;
    /// Every template that it was given has been read, and only pictures may be still to come.
    bool HasReadAll() const { return unread.empty(); }

    void Draw(Painter& painter) override;

private:
    struct Unread {
        std::string path;
        /// A node of the template, by its path, whose pictures are not expected; empty for none.
        std::string leftOut;
    };

    void Read(const std::string& path, std::string_view leftOut = {});

    bool hasAppeared = false;
    bool isWaitedFor = false;
    int64_t lastDrawn = -1;
    std::deque<Unread> unread;
    std::vector<Asset<Template>> templates;
    Expected pictures;
};

}  // namespace Engine
