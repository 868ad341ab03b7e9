#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Kestova::XmlConfig {
struct ActiveCfg;
}

/// A chest on the activity bar, which opens once a day when the bar has reached it.
class UITaskBox final : public Component {
public:
    void Fields(auto& field) {
        field("boxImage", boxImage);
        field("boxBtn", boxBtn);
        field("activeImage", activeImage);
        field("gou", gou);
        field("activeText", activeText);
        field("boxId", boxId);
        field("effect", effect);
        field("box", box);
    }

    /// Its row of the activity table.
    const Kestova::XmlConfig::ActiveCfg& Rule() const;
    void SetData(int threshold, int activity);
    /// Shows a `ClaimState`, and stores it.
    void GoState(int state);

private:
    void OnCreate() override;
    void Claim();
    void MarkClaimed();

    Ref<Image> boxImage;
    Ref<Button> boxBtn;
    /// The padlock, which covers the tick.
    Ref<Node> activeImage;
    /// The tick.
    Ref<Node> gou;
    Ref<Text> activeText;
    int boxId = 0;
    Ref<Node> effect;
    /// Closed, then open.
    std::vector<Asset<Sprite>> box;

    int curstate = 0;
    Ref<Animator> ani;
};
