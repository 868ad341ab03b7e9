#pragma once

#include "engine/Engine.h"
#include "engine/render/Preloader.h"
#include "engine/ui/Image.h"

namespace Tonnel::Main {

/// The overlay that covers the screen while a game loads.
class LoadWindow final : public Component {
public:
    void Fields(auto& field) { field("img_load", img_load); }

    void SetActive(bool show) { GetNode().SetActive(show); }

    void SetImgae(Asset<Sprite> sprite, Vector2 localPosition) {
        img_load->sprite = std::move(sprite);
        img_load->GetNode().SetLocalPosition({localPosition, 0});
        img_load->SetNativeSize();
    }

    /// Its own pictures come first, as they are shown first.
    void Preload(const std::vector<std::string>& templatePaths) {
        Preloader::DecodeAhead(GetNode());
        for (const std::string& path : templatePaths) Preloader::Add(GetNode(), path, true);
    }

    bool IsPreloading() const {
        const Ref<Preloader> preloader = GetNode().GetComponent<Preloader>();
        return preloader && preloader->IsBusy();
    }

    /// Nothing is left to read, so that the overlay waits for pictures alone, which are decoded on other threads.
    bool IsWaitingForPictures() const {
        const Ref<Preloader> preloader = GetNode().GetComponent<Preloader>();
        return preloader && preloader->HasReadAll();
    }

private:
    Ref<Image> img_load;
};

}  // namespace Tonnel::Main
