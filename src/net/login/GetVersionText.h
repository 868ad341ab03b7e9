#pragma once

#include "data/AllPamConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "frame/helpers/GameUtils.h"

/// Writes the version, the game's kind and its platform into a label.
class GetVersionText final : public Component {
public:
    void Fields(auto& field) { field("text", text); }

private:
    void OnCreate() override {
        text->SetText(fmt::format("V{}_K{}_P{}", GameUtils::GetAppVersion(), GameConst::GameKind, GameConst::Platfrom));
    }

    Ref<Text> text;
};
