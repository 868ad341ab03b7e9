#pragma once

#include <deque>
#include <set>

#include "engine/assets/Content.h"
#include "engine/render/Drawable.h"
#include "engine/render/Pictures.h"

namespace Engine {

class Template;

/// While its node is shown, gets ready what is likely to be shown next: it reads one template a frame, and has their
/// large pictures decoded in the background. Where nothing is drawn it does nothing, and the game never waits for it.
class Preloader final : public Drawable {
public:
    static void Add(Node& node, std::string_view templatePath);
    /// For the renderer: the pictures that all have asked for since the last call.
    static std::set<PictureId> TakeExpected();

    void Draw(Painter& painter) override;

private:
    void Read(const std::string& path);

    bool hasAppeared = false;
    std::deque<std::string> unread;
    std::vector<Asset<Template>> templates;
    std::set<PictureId> pictures;
};

}  // namespace Engine
