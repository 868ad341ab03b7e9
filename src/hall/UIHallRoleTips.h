#pragma once

#include <map>

#include "data/tables/TextTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

class UIHall;

/// The bubble in which the hall's role says one of its lines, some of the time. It hangs in the hall and goes with it.
class UIHallRoleTips final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("window", window);
        field("tipsText", tipsText);
        field("CanvasGroup", CanvasGroup);
    }

private:
    void OnStart() override;
    void CollectTips();
    Routine Say(int row);

    Ref<Node> window;
    Ref<Image> ImageBG;
    Tween windowTween;
    Ref<Text> tipsText;
    Ref<Engine::CanvasGroup> CanvasGroup;
    /// By role kind.
    std::map<int, std::vector<const XmlConfig::LanguageLibraryItem*>> tipsDic;
    Ref<UIHall> uihall;
};

}  // namespace Kestova
