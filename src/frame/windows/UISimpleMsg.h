#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

/// The toast: a short message that floats up or pops, and closes itself.
class UISimpleMsg final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("TextMsgShow", TextMsgShow);
        field("MainPanel", MainPanel);
        field("TextBg", TextBg);
        field("moveUp", moveUp);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::WarningUI; }
    MKBasic::UI::ECloseType CloseType() const override { return MKBasic::UI::ECloseType::HideForReuse; }
    void OnClose() override;

    /// The animation is chosen when the toast appears, so `isMoveUp` comes too late to change it. Given a place on
    /// the screen, the toast rises a short way to rest there.
    void Init(std::string_view message, bool isMoveUp = true, std::optional<Engine::Vector2> place = std::nullopt);

    std::string msg;

private:
    void OnEnable() override;
    void FloatUp(float height);
    void Pop();

    Ref<Text> TextMsgShow;
    Ref<Node> MainPanel;
    Ref<Image> TextBg;
    bool moveUp = true;
};
