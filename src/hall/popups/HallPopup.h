#pragma once

#include "engine/ui/Canvas.h"
#include "frame/windows/UIBase.h"
#include "game/popups/UIBaseBTList.h"

namespace Kestova {

/// A panel that pops up over the dimmed hall, and closes by its cross or by a tap beside it.
class HallPopup : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("root", root);
        field("CanvasGroup", CanvasGroup);
    }

    void OnClose() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Any other button.
    virtual void OnButton(const std::string& /*name*/) {}

    Ref<Node> root;

private:
    void OnBTClick(Node& button, const std::string& name);

    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Kestova::UIBaseBTList> UIBaseBTList;
};

/// Tells where the player's progress is kept.
class UIBackups final : public HallPopup {};

}  // namespace Kestova
