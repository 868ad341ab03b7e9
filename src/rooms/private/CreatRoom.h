#pragma once

#include "engine/ui/ScrollView.h"
#include "game/popups/UIRoleItem.h"
#include "rooms/private/RoomSeat.h"

class UIRoom;

/// The panel of the room that the player is in: both seats, his roles to choose from, and the button with which the
/// guest gets ready and the host starts.
class CreatRoom final : public Component, public Kestova::IRoleItemParent {
public:
    void Fields(auto& field) {
        field("roomName", roomName);
        field("roomNum", roomNum);
        field("playerInfos", playerInfos);
        field("enterBtn", enterBtn);
        field("img_btndo", img_btndo);
        field("enterBtnText", enterBtnText);
        field("btnSprites", btnSprites);
        field("roleatlas", roleatlas);
        field("roleList", roleList);
    }

    const SpriteAtlas& spriteAtlas() const override { return *roleatlas; }
    void SelectRole(int kind) override;
    int CurRoleKind() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowRoles();
    void Redraw() const;
    void RefreshButton() const;
    void OnEnterClick() const;
    void OnPlayerLeave(int chair, bool isSelf) const;
    void Leave() const;

    Ref<Text> roomName;
    Ref<Text> roomNum;
    /// By chair.
    std::vector<Ref<RoomSeat>> playerInfos;
    Ref<Button> enterBtn;
    Ref<Image> img_btndo;
    Ref<Text> enterBtnText;
    /// The host's, then the guest's.
    std::vector<Asset<Sprite>> btnSprites;
    Asset<SpriteAtlas> roleatlas;
    Ref<RecyclingList> roleList;

    Ref<UIRoom> window;
};
