/*
 * Declares the tab whose Draw rewrites all its widgets from the current role, so it keeps no role
 * data between draws.
 */
#pragma once

#include "engine/ui/Image.h"
#include "shop/roles/RoleTab.h"

/// Tells who a role is, and what its ultimate does.
class Window_Info final : public RoleTab {
public:
    // The strings are handed over apart from the members, so renaming a member does not rename its
    // field.
    void Fields(auto& field) {
        field("txt_rolename", txt_rolename);
        field("txt_content", txt_content);
        field("content", content);
        field("ultimateIcons", ultimateIcons);
        field("ultimateIcon", ultimateIcon);
        field("ultimateText", ultimateText);
    }

    void Draw() override;

private:
    Ref<Text> txt_rolename;
    Ref<Text> txt_content;
    /// What scrolls.
    Ref<Node> content;
    Asset<SpriteAtlas> ultimateIcons;
    Ref<Image> ultimateIcon;
    Ref<Text> ultimateText;
};
