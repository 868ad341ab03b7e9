/*
 * Shows the open rooms through four row views, however many rooms there are. Enabling the window
 * subscribes to GameRoomMgr and asks for the list, and disabling it undoes both. Each refresh is
 * copied into uselist, from which DrawRow fills the views; a row keeps its own copy of the room
 * for its join button.
 */
#include "rooms/private/UIRoomList.h"

#include "rooms/private/GameRoomMgr.h"
#include "rooms/private/RoomTexts.h"

namespace {

constexpr int RowViews = 4;

}  // namespace

void RoomListItem::Show(const ListRoomItem& room) {
    m_data = room;
    Index->SetText(std::to_string(room.id));
    Name->SetText(room.name);
    Num->SetText(fmt::format("{0}/{1}", room.curnum, room.fullnum));
    btnText->SetText(Util::LoadLibrary(IsFull() ? RoomTexts::Full : RoomTexts::Join));
    // IsFull() serves as the index: picture 0 for a room with space, 1 for a full one.
    bg->sprite = bgImage.at(IsFull());
    btn->GetNode().GetComponent<Image>()->sprite = BtnImage.at(IsFull());
}

void RoomListItem::OnJoin() const {
    if (!IsFull()) GameRoomMgr::Ins().EnterRoom(m_data.id);
}

void UIRoomList::OnCreate() {
    close->onClick.Add(this, [this] { GetNode().SetActive(false); });
    refreshBtn->onClick.Add(this, [] { GameRoomMgr::Ins().RefrshRoomList(); });
    // Text that is not a number is passed on as room 0.
    joinBtn->onClick.Add(this,
                         [this] { GameRoomMgr::Ins().EnterRoom(TryParse<uint32_t>(seedID->Value()).value_or(0)); });

    const Node& model = itemtmp->GetNode();
    // The template is itself the first view, so three clones make up the four.
    m_itemlist = {itemtmp};
    while (m_itemlist.size() < RowViews)
        m_itemlist.push_back(model.Clone(model.Parent())->GetComponent<RoomListItem>());
    list->InitData(1, RowViews, {this, &UIRoomList::DrawRow});
}

void UIRoomList::OnEnable() {
    OnRoomListRefresh({});
    // The empty refresh above has just put this sign up, but no answer has come yet.
    noRooms->SetActive(false);
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    // Subscribed before the request, so no answer can be missed.
    rooms.OnRoomListRefresh.Add(this, &UIRoomList::OnRoomListRefresh);
    rooms.OnListRoomItemChange.Add(this, &UIRoomList::OnListRoomItemChange);
    rooms.EnterRoomList();
}

void UIRoomList::OnDisable() {
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    rooms.LeaveRoomList();
    rooms.OnRoomListRefresh.RemoveAllOf(this);
    rooms.OnListRoomItemChange.RemoveAllOf(this);
}

void UIRoomList::OnRoomListRefresh(const std::vector<ListRoomItem>& rooms) {
    uselist = rooms;
    std::erase_if(uselist, [](const ListRoomItem& room) { return !room.isopen; });
    ShowRooms();
}

// A room that has changed comes back with the next list.
void UIRoomList::OnListRoomItemChange(const ListRoomItem& room) {
    std::erase_if(uselist, [&room](const ListRoomItem& shown) { return shown.id == room.id; });
    ShowRooms();
}

void UIRoomList::ShowRooms() const {
    list->RefreshData(1, static_cast<int>(uselist.size()));
    noRooms->SetActive(uselist.empty());
}

void UIRoomList::DrawRow(int view, int row, Vector3 place) const {
    RoomListItem& item = *m_itemlist.at(view);
    // Views beyond the last room are hidden: with two rooms, rows 2 and 3.
    item.GetNode().SetActive(row < std::ssize(uselist));
    if (row >= std::ssize(uselist)) return;
    item.GetNode().SetName(fmt::format("Room{}", row));
    item.GetNode().SetLocalPosition(place);
    item.Show(uselist[row]);
}
