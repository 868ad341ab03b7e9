/*
 * Swaps a figure's sprites for their second-kit versions, whose paths are derived from the paths
 * of the present ones. A part without such a picture keeps its own.
 */
#include "game/view/AwayKit.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameMgr.h"

namespace Kestova::AwayKit {
namespace {

constexpr std::string_view Suffix = "Away";

/// The path of the part's second-kit picture, beside its own.
std::string AwayPath(std::string path) {
    // The suffix has to go in front of the extension, so that is taken off first and put back
    // afterwards.
    const bool hasExtension = path.ends_with(Sprite::Extension);
    if (hasExtension) path.resize(path.size() - Sprite::Extension.size());
    path += Suffix;
    if (hasExtension) path += Sprite::Extension;
    return path;
}

}  // namespace

void PutOn(Node& figure) {
    for (const Ref<SpriteRenderer>& part : figure.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // Parts already in the second kit are skipped, so a repeated call does not look for
        // "TorsoAwayAway".
        if (!part->sprite || part->sprite->name.ends_with(Suffix)) continue;
        if (Asset<Sprite> away = GameMgr::Instance().Assets->TryLoad<Sprite>(AwayPath(part->sprite->path)))
            part->sprite = std::move(away);
    }
}

}  // namespace Kestova::AwayKit
