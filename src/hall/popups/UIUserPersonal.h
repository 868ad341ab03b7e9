/*
 * Binds the page's controls and splits the drawing into the name, the standings and the
 * collections, so that the name can be redrawn alone when the user data changes.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "game/popups/UIGrading.h"
#include "hall/popups/HallPopup.h"

namespace Kestova {

/// The player's page: name and level, grading, the record of matches and the size of each collection.
class UIUserPersonal final : public HallPopup {
public:
    // Each string is the key for its member. The base call comes first and adds root and
    // CanvasGroup, without which the opening animations have nothing to work on.
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("head", head);
        field("userLevel", userLevel);
        field("userLevelPre", userLevelPre);
        field("userName", userName);
        field("allGameCount", allGameCount);
        field("winGameCount", winGameCount);
        field("whupCount", whupCount);
        field("spring", spring);
        field("strikeBackCount", strikeBackCount);
        field("UIGrading", UIGrading);
        field("roleSkinCount", roleSkinCount);
        field("skillCount", skillCount);
        field("ballSkinCount", ballSkinCount);
        field("mask", mask);
    }

private:
    void OnStart() override;
    void OnButton(const std::string& name) override;

    // Also registered as an event handler, so it must not rely on the rest of the start having
    // run.
    void ShowName() const;
    void ShowStandings() const;
    void ShowCollections() const;
    void LendMaskTo(UIBase& window);

    Ref<Image> head;
    Ref<Text> userLevel, userName;
    Ref<Slider> userLevelPre;
    Ref<Text> allGameCount, winGameCount, whupCount, spring, strikeBackCount;
    Ref<Kestova::UIGrading> UIGrading;
    Ref<Text> roleSkinCount, skillCount, ballSkinCount;
    // This page's own dimming, switched off while another window lies over it.
    Ref<Node> mask;
};

}  // namespace Kestova
