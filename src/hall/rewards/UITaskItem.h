#pragma once

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Kestova {
struct TaskItem;
namespace XmlConfig {
struct TaskData;
}
}  // namespace Kestova

class UITask;

/// One row of the task window: what to do, how far the player is, and the button that claims its gold.
class UITaskItem final : public Component {
public:
    void Fields(auto& field) {
        field("icon", icon);
        field("intrduce", intrduce);
        field("pro", pro);
        field("awardGold", awardGold);
        field("active", active);
        field("sliderText", sliderText);
        field("btn", btn);
        field("stat", stat);
        field("buts", buts);
        field("bgs", bgs);
        field("icons", icons);
        field("canvasGroup", canvasGroup);
    }

    void SetData(const Kestova::XmlConfig::TaskData& rule, const Kestova::TaskItem& task);
    /// Takes a `ClaimState`.
    void GoState(int state);

    Ref<CanvasGroup> canvasGroup;

private:
    void OnCreate() override;
    void Claim();
    void MarkClaimed();

    Ref<Image> icon;
    Ref<Text> intrduce;
    Ref<Slider> pro;
    Ref<Text> awardGold, active, sliderText;
    Ref<Button> btn;
    Ref<Text> stat;
    /// The button while the task runs and once it can be claimed; the plate once it is done and before.
    std::vector<Asset<Sprite>> buts, bgs;
    /// By task id.
    std::vector<Asset<Sprite>> icons;

    int id = 0;
    Ref<UITask> iTask;
    int curstate = 0;
};
