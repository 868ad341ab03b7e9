#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

/// The login window's pop-up for one line of text. It is a hidden part of that window, and hides itself again.
class LoginMessage final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("bg", bg);
        field("sure", sure);
        field("message", message);
    }

    /// Dropped while an earlier text is still shown.
    void showMessage(const std::string& text);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> bg;
    Ref<Button> sure;
    Ref<Text> message;
};
