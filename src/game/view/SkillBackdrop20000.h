#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/view/InterludeBase.h"

/// An ultimate's backdrop. It fades on real time, since the ultimate freezes the court.
class SkillBackdrop20000 final : public InterludeBase {
public:
    void Fields(auto& field) {
        field("bgSprite", bgSprite);
        field("inFade", inFade);
        field("outFade", outFade);
    }

    void OnEnter() override { FadeTo(1, inFade); }
    void OnExit() override { FadeTo(0, outFade); }

private:
    void FadeTo(float alpha, float seconds) {
        fadeAnim.Kill();
        fadeAnim = Tweens::Fade(bgSprite, alpha, seconds).SetUnscaled();
    }

    Ref<SpriteRenderer> bgSprite;
    float inFade = 0.25f;
    float outFade = 0.25f;
    Tween fadeAnim;
};
