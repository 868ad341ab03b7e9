#pragma once

#include "data/league/SuperLeagueData.h"
#include "engine/ui/Text.h"
#include "frame/helpers/Util.h"

namespace Kestova {

/// Writes the name of this week's cup on the stadium's banner.
class SuperLeagueSceneText final : public Component {
public:
    void Fields(auto& field) { field("TextMesh", TextMesh); }

private:
    void OnCreate() override {
        if (const auto* tier = SuperLeagueData::Instance().curGameConfig())
            TextMesh->SetText(Util::LoadLibrary(tier->levelName));
    }

    Ref<Text> TextMesh;
};

}  // namespace Kestova
