/*
 * Draws the room panel from the state in GameRoomMgr and passes the player's clicks back to it,
 * keeping no copy of seats or readiness. The manager's events lead to Redraw, which reads
 * everything anew, so a click on the ready button shows only when the manager reports it. While
 * the panel is enabled it also holds the window's OnRetrunCall.
 */
#include "rooms/private/CreatRoom.h"

#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/private/RoomTexts.h"
#include "rooms/private/UIRoom.h"

using namespace Kestova;

namespace {

constexpr int MostToasts = 5;

// The chair is negative when the player has none, so it is tested before it serves as an index.
bool IsSelfReady() {
    const GameRoomMgr& rooms = GameRoomMgr::Ins();
    return rooms.Chair() >= 0 && rooms.m_roominfo.readydata[rooms.Chair()];
}

bool IsAnySeatFree() {
    const RoomDetailInfo& room = GameRoomMgr::Ins().m_roominfo;
    // A user id of 0 marks a free seat.
    return std::ranges::find(room.userIds, 0u) != std::ranges::end(room.userIds);
}

/// An empty seat is not ready.
bool AreOthersReady() {
    const GameRoomMgr& rooms = GameRoomMgr::Ins();
    for (int chair = 0; chair < RoomDetailInfo::fullnum; ++chair) {
        // Skips the player's own chair: a host need not be ready himself to start.
        if (chair != rooms.Chair() && !rooms.m_roominfo.readydata[chair]) return false;
    }
    return true;
}

}  // namespace

void CreatRoom::OnCreate() {
    // Found first, because the listener for OnRoomClose below is bound to it.
    window = GetNode().GetComponentInParent<UIRoom>();
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    rooms.OnPlayerEnter.Add(this, &CreatRoom::Redraw);
    rooms.OnPlayerDataChange.Add(this, &CreatRoom::Redraw);
    rooms.OnPlayerReadyChange.Add(this, &CreatRoom::Redraw);
    rooms.OnHostChange.Add(this, &CreatRoom::Redraw);
    rooms.OnPlayerLeave.Add(this, &CreatRoom::OnPlayerLeave);
    rooms.OnRoomClose.Add(window.Get(), &UIRoom::ShowMain);
    enterBtn->onClick.Add(this, &CreatRoom::OnEnterClick);
}

void CreatRoom::OnEnable() {
    const RoomDetailInfo& room = GameRoomMgr::Ins().m_roominfo;
    roomName->SetText(room.name);
    roomNum->SetText(std::to_string(room.id));
    Redraw();
    ShowRoles();
    window->OnRetrunCall = {this, &CreatRoom::Leave};
}

void CreatRoom::OnDisable() {
    // Takes Leave back, so that the window does not call a panel that is no longer shown. The
    // window itself may be gone by now.
    if (window) window->OnRetrunCall = nullptr;
}

void CreatRoom::ShowRoles() {
    std::vector<const XmlConfig::GameStore*> rows = UIRoleItem::RoleRows();
    // Keeps only the roles for whose shopKind the profile has a skin entry.
    std::erase_if(rows, [](const auto* row) { return !UserData::Instance().GetProbationSkin(row->shopKind); });
    // The rows are captured by value because the list draws cells after this method has returned,
    // for instance on the Refresh in SelectRole.
    roleList->Show(static_cast<int>(rows.size()), {this, [this, rows](Node& cell, int item) {
                                                       cell.GetComponent<UIRoleItem>()->OnRenderer(*this,
                                                                                                   *rows.at(item));
                                                   }});
}

int CreatRoom::CurRoleKind() const {
    return GameRoomMgr::Ins().m_playerdata.roleid;
}

void CreatRoom::SelectRole(int kind) {
    // Must precede Refresh: it stores the new role in m_playerdata, from which CurRoleKind tells
    // the cells which one is chosen.
    GameRoomMgr::Ins().ChangeRole(kind);
    roleList->Refresh();
}

void CreatRoom::Redraw() const {
    // Needs a RoomSeat for every chair, as `at` throws if playerInfos is shorter than fullnum.
    for (int chair = 0; chair < RoomDetailInfo::fullnum; ++chair) playerInfos.at(chair)->RefreshData(chair);
    RefreshButton();
}

void CreatRoom::RefreshButton() const {
    const bool isHost = GameRoomMgr::Ins().IsHost();
    const int guestLabel = IsSelfReady() ? RoomTexts::CancelReady : RoomTexts::Ready;
    img_btndo->sprite = btnSprites.at(isHost ? 0 : 1);
    enterBtnText->SetText(Util::LoadLibrary(isHost ? RoomTexts::Start : guestLabel));
}

void CreatRoom::OnEnterClick() const {
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    // For a guest the button is a toggle; for the host, being ready is the request to start, sent
    // only once the others are ready.
    if (!rooms.IsHost()) return rooms.PlazaRoomUserReady(!IsSelfReady());
    if (AreOthersReady()) return rooms.PlazaRoomUserReady(true);
    // A free seat also counts as not ready, so it is checked for first to give the more exact
    // reason.
    const int reason = IsAnySeatFree() ? RoomTexts::NobodyJoined : RoomTexts::NotAllReady;
    Tonnel::Core::GameMainKestova::Ins->WinMgr->ShowSimpleMsg(Util::LoadLibrary(reason), MostToasts);
}

void CreatRoom::OnPlayerLeave(int, bool isSelf) const {
    if (!isSelf) return Redraw();
    // Done even when the panel is hidden; only the switch of view depends on its being shown.
    GameRoomMgr::Ins().LeaveRoom();
    if (IsActiveAndEnabled()) window->ShowMain();
}

void CreatRoom::Leave() const {
    GameRoomMgr::Ins().PlazaRoomUserLeave();
    // Does not wait for an answer; LeaveRoom is left to OnPlayerLeave.
    window->ShowMain();
}
