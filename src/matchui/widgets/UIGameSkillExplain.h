/*
 * Declares a single reusable window: a new call replaces the text that is shown, and the window's
 * own routine closes it.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UIToolTipData.h"
#include "frame/windows/UIBase.h"

/// Explains a skill beside its icon, until the next touch.
class UIGameSkillExplain final : public MKBasic::UI::UIBase {
public:
    using EDirectionType = UIToolTipData::EDirectionType;

    void Fields(auto& field) {
        UIBase::Fields(field);
        field("window", window);
    }

    void ShowSkillExplain(Ref<Node> source, std::string text, EDirectionType type = EDirectionType::None,
                          float DirectionDistance = 0);
    void CloseWindow();

    Ref<Node> window;

private:
    void OnCreate() override;
    Routine ShowBeside(Ref<Node> source, EDirectionType type, float distance);

    // Both are found below the nodes by OnCreate, so ShowSkillExplain can only be called after it.
    Ref<Engine::Text> Text;
    Ref<Engine::CanvasGroup> CanvasGroup;
};
