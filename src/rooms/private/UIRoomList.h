#pragma once

#include "engine/ui/InputField.h"
#include "frame/widgets/CircularList.h"
#include "rooms/private/RoomDetailInfo.h"

/// One row of the list of rooms.
class RoomListItem final : public Component {
public:
    void Fields(auto& field) {
        field("Index", Index);
        field("Name", Name);
        field("Num", Num);
        field("btnText", btnText);
        field("bg", bg);
        field("btn", btn);
        field("bgImage", bgImage);
        field("BtnImage", BtnImage);
    }

    void Show(const ListRoomItem& room);

private:
    void OnCreate() override { btn->onClick.Add(this, &RoomListItem::OnJoin); }
    void OnJoin() const;
    bool IsFull() const { return m_data.curnum >= m_data.fullnum; }

    Ref<Text> Index;
    Ref<Text> Name;
    Ref<Text> Num;
    Ref<Text> btnText;
    Ref<Image> bg;
    Ref<Button> btn;
    /// With a free seat, and full.
    std::vector<Asset<Sprite>> bgImage;
    std::vector<Asset<Sprite>> BtnImage;

    ListRoomItem m_data;
};

/// The panel that lists the open rooms, and joins one from the list or by its number.
class UIRoomList final : public Component {
public:
    void Fields(auto& field) {
        field("refreshBtn", refreshBtn);
        field("joinBtn", joinBtn);
        field("close", close);
        field("seedID", seedID);
        field("list", list);
        field("itemtmp", itemtmp);
        field("noRooms", noRooms);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRoomListRefresh(const std::vector<ListRoomItem>& rooms);
    void OnListRoomItemChange(const ListRoomItem& room);
    void ShowRooms() const;
    void DrawRow(int view, int row, Vector3 place) const;

    Ref<Button> refreshBtn;
    Ref<Button> joinBtn;
    Ref<Button> close;
    /// A room's number.
    Ref<InputField> seedID;
    Ref<MKBasic::UI::CircularList> list;
    Ref<RoomListItem> itemtmp;
    Ref<Node> noRooms;

    std::vector<Ref<RoomListItem>> m_itemlist;
    std::vector<ListRoomItem> uselist;
};
