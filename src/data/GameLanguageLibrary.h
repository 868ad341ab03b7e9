#pragma once

#include "engine/ui/Text.h"
#include "frame/helpers/Util.h"

namespace Kestova {

/// Fills the text on its node from the language table.
class GameLanguageLibrary final : public Component {
public:
    void Fields(auto& field) { field("kind", kind); }

    void OnUpdateText() { GetNode().GetComponent<Text>()->SetText(Util::LoadLibrary(kind)); }

    int kind = 0;

private:
    void OnCreate() override { OnUpdateText(); }
};

}  // namespace Kestova
