/*
 * Pairs a list of effect nodes with a list of calls for each of three pointer actions. OnPointer
 * picks the public method for the action, and that method hands its pair to the shared Play.
 * Calling such a method directly does the same without a pointer event.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

/// Plays particles, and sends the template's calls, when its node is pressed, released or clicked.
class UIBTEffects final : public Component, public PointerHandler {
public:
    void Fields(auto& field) {
        field("ClickEffectList", ClickEffectList);
        field("DownEffectList", DownEffectList);
        field("UpEffectList", UpEffectList);
        field("OnClick", OnClick);
        field("OnDown", OnDown);
        field("OnUp", OnUp);
    }

    void OnPointerClick() { Play(ClickEffectList, OnClick); }
    void OnPointerDown() { Play(DownEffectList, OnDown); }
    void OnPointerUp() { Play(UpEffectList, OnUp); }

    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    // An entry stands for its whole subtree: particles below the node play too.
    std::vector<Ref<Node>> ClickEffectList;
    std::vector<Ref<Node>> DownEffectList;
    std::vector<Ref<Node>> UpEffectList;
    std::vector<Call> OnClick;
    std::vector<Call> OnDown;
    std::vector<Call> OnUp;

private:
    static void Play(const std::vector<Ref<Node>>& effects, const std::vector<Call>& calls);
};
