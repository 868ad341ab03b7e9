#pragma once

#include "engine/ui/Text.h"
#include "hall/popups/HallPopup.h"

namespace Kestova {

/// Shows the notice that the web side sent when the game started.
class UINewVersionsNotice final : public HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("Text", Text);
    }

private:
    void OnCreate() override;

    Ref<Engine::Text> Text;
};

}  // namespace Kestova
