#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "game/view/InterludeBase.h"

/// The curtain before the first lesson, on which the player meets the two roles. Its template says when it opens, by
/// the message "OnExit".
class InterludeGuideRoleAnim final : public InterludeBase {
public:
    void Fields(auto& field) {
        field("ImageBG", ImageBG);
        field("AnimRoot", AnimRoot);
        field("exitTime", exitTime);
        field("maskUp", maskUp);
        field("maskDown", maskDown);
        field("textRect", textRect);
        field("exitMaskTime", exitMaskTime);
        field("skipGuide", skipGuide);
    }

    void OnEnter() override;
    /// Does nothing until the caption has appeared.
    void OnExit() override;
    /// For testers: ends the whole tutorial.
    void OnSkipGuide();

    void Receive(std::string_view message, std::string_view) override {
        if (message == "OnExit") OnExit();
    }

private:
    void OnStart() override;
    Routine ShowCaption();

    /// Takes the taps while the curtain is shut.
    Ref<Image> ImageBG;
    Ref<Node> AnimRoot;
    float exitTime = 0.5f;
    Tween animTween;
    /// The curtain's two halves.
    Ref<Node> maskUp, maskDown;
    Ref<Node> textRect;
    float exitMaskTime = 1.25f;
    Ref<Button> skipGuide;
    /// The caption is up, so the curtain may open.
    bool isMeetColse = false;
};
