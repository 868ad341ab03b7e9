/*
 * Runs the lobby for matches over the local network: choosing a mode, searching for rooms, typing
 * an address and waiting in a room. `SetState` shows one of these panels at a time. Buttons pass
 * requests to `LanGameMgr` and `LanNetMgr`, whose answers come back through the callbacks added in
 * `OnCreate`. The room panel appears only when a list of players arrives, and each occupied chair
 * is then drawn by its `UILanPlayerData` row.
 */
#include "hall/lan/UILan.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "lockstep/lan/LanGameMgr.h"
#include "lockstep/lan/LanTexts.h"
#include "net/lan/LanNetMgr.h"
#include "net/transport/NetMgr.h"

namespace {

constexpr Color ReadyYellow{1, 0.92f, 0.016f, 1};

MKFrameSync::Network::LanNetMgr& Lan() {
    return Tonnel::Main::TNMain::Instance->NetMgr->Lan();
}

// Kinds come in with other players' cards and may be absent from this game's tables. `Show` then
// falls back to the bare number and no portrait.
bool IsRole(int kind) {
    return std::ranges::count(Kestova::GameConfigMgr::GetAllRoleKind(), kind, &Kestova::XmlConfig::RoleXml::kind) > 0;
}

}  // namespace

void UILanPlayerData::Show(const LanGame::LanDefing::CMD_PlayerDataShell& card, bool isOwner, bool isSelf) {
    root->SetActive(true);
    name->SetText(card.playerName);
    kind->SetText(IsRole(card.kind) ? Kestova::GameConfigMgr::GetRoleConfig(card.kind).role.name.Localised()
                                    : std::to_string(card.kind));
    portrait->sprite = IsRole(card.kind) ? Kestova::SkillSprites::RoleHead(card.kind) : nullptr;
    // Exactly one of the three marks is on. The owner's row shows `HouseOwner`, a guest's own row
    // shows `prepare`, and another guest's row shows `awaited`.
    HouseOwner->SetActive(isOwner);
    prepare->SetActive(isSelf && !isOwner);
    awaited->SetActive(!isSelf && !isOwner);
}

void UILanPlayerData::ShowReady(bool isReady) const {
    ReadyBT->GetNode().GetComponent<Image>()->color = isReady ? ReadyYellow : White;
    ReadyBTText->SetText(Util::LoadLibrary(isReady ? LanText::IsReady : LanText::Ready));
}

void UILanPlayerData::OnReady() {
    Kestova::GameMgr::Instance().PlayClickAudio();
    // The flag is set as it is read, so repeated presses send the ready message just once.
    if (!std::exchange(isReadyBT, true)) LanGameMgr::Instance()->SendPlayerReady();
}

void UILan::OnCreate() {
    const auto bind = [this](const Ref<Button>& button, Action action) {
        button->onClick.Add(this, [] { Kestova::GameMgr::Instance().PlayClickAudio(); });
        button->onClick.Add(std::move(action));
    };
    bind(returnBT, {this, &UILan::OnReturn});
    bind(CreateGame, &UILan::OnCreateGame);
    bind(JoinGame, {this, &UILan::Search});
    bind(TypeAddress, {this, [this] { SetState(EUILanState::InputIp); }});
    bind(ConnectServers, {this, [this] { OnJoinGame(std::string(Trim(inputText->Value()))); }});
    // A complaint about the address is about what was typed before.
    inputText->onChange.Add(this, [this](const std::string&) { SetText(Util::LoadLibrary(LanText::SameNetwork)); });
    // A row's place in this list is its chair number, so the order of the rows under `RoomRoot`
    // matters. Hidden rows must be included, or the numbers would shift.
    playerView = RoomRoot->GetComponentsInChildren<UILanPlayerData>(Inactive::Include);
    SetState(EUILanState::SelectMode);
    Lan().OnServerRoomChange.Add(this, &UILan::OnServerRoomChange);
    Lan().OnConnectCall.Add(this, &UILan::OnClientConnect);
    LanGameMgr& manager = *LanGameMgr::Instance();
    manager.OnRoomPlayers.Add(this, &UILan::UpdateRoomPlayerData);
    manager.OnReadyStates.Add(this, &UILan::UpdateRoomPlayerState);
    manager.OnHint.Add(this, &UILan::SetText);
    manager.OnFailed.Add(this, &UILan::OnFailed);
}

void UILan::OnClose() {
    UIBase::OnClose();
    const Ref<LanGameMgr> manager = LanGameMgr::Instance();
    // The lobby also closes when a match begins, and that game must go on. The manager itself may
    // already be gone.
    if (manager && !manager->IsInMatch()) manager->CloseGame();
}

void UILan::ShowText(const std::string& text) {
    // If the lobby isn't open, the message is dropped.
    const Ref<UIBase> lobby = Kestova::GameMgr::Instance().GameMain->WinMgr->GetUIByPath(UIPathDefine::UILan);
    if (lobby) lobby.As<UILan>()->SetText(text);
}

void UILan::SetState(EUILanState state) {
    State = state;
    SelectMode->SetActive(state == EUILanState::SelectMode);
    RoomList->SetActive(state == EUILanState::roomList);
    InputMode->SetActive(state == EUILanState::InputIp);
    RoomRoot->SetActive(state == EUILanState::Room);
    // Every change of panel resets the hint, so a caller with a message of its own must set it
    // after `SetState`, as `OnFailed` does.
    SetText(Util::LoadLibrary(LanText::SameNetwork));
}

void UILan::Search() {
    SetState(EUILanState::roomList);
    try {
        Lan().CreatClientDiscovery();
    } catch (const Failure& failure) {
        // A failure to listen isn't fatal: the list panel stays open with an explanation, and the
        // player can still go back and type an address.
        Log::Warning(failure.what());
        SetText(Util::LoadLibrary(LanText::CannotListen));
    }
    // Draws the rooms known so far, or the searching sign, without waiting for the next change.
    OnServerRoomChange();
}

void UILan::OnServerRoomChange() {
    // The list is rebuilt from nothing on each change, so old entries go before new ones are
    // cloned next to the template.
    for (const Ref<Node>& entry : std::exchange(roomListObj, {})) entry->DestroyNow();
    for (const auto& [address, hostName] : Lan().ServerRooms()) {
        const Ref<Node> entry = roomListObj.emplace_back(roomListItem->Clone(roomListItem->Parent()));
        entry->SetActive(true);
        entry->Require<Text>("Name")->SetText(hostName);
        entry->Require<Text>("Address")->SetText(address);
        // The handler keeps its own copy of the address, because the loop's variable is gone by
        // the time the button is pressed.
        entry->Require<Button>("Enter")->onClick.Add(this, [this, host = address] { OnJoinGame(host); });
    }
    searching->SetActive(roomListObj.empty());
}

void UILan::OnCreateGame() {
    // The panel doesn't change here; the room shows once the first list of players arrives.
    LanGameMgr::Instance()->GoLanGameServer(Kestova::UserData::Instance().MyRoleData->name.Value());
}

void UILan::OnJoinGame(const std::string& address) const {
    // Set before the call, so that a failure reported during it isn't overwritten by "connecting".
    SetText(Util::LoadLibrary(LanText::Connecting));
    LanGameMgr::Instance()->GoLanGameClient(address);
}

void UILan::OnClientConnect(int state) const {
    if (state == 1) SetText(Util::LoadLibrary(LanText::Connected));
}

void UILan::OnFailed(const std::string& reason) {
    SetState(EUILanState::SelectMode);
    SetText(reason);
}

void UILan::OnReturn() {
    // Return steps back one level: from any other panel it ends the network game and shows the
    // choice of modes, and from there it closes the window.
    if (State == EUILanState::SelectMode) return Close();
    LanGameMgr::Instance()->CloseGame();
    SetState(EUILanState::SelectMode);
}

void UILan::UpdateRoomPlayerData(const Kestova::LanPlayers& players, uint8_t roomowner, std::optional<uint8_t> self) {
    SetState(EUILanState::Room);
    // The host tells where to find him; a guest is told that he has reached the host.
    const std::string address = Lan().HostAddress();
    // `self` may be empty. It then differs from any owner, so the player is treated as a guest.
    if (self != roomowner) {
        SetText(Util::LoadLibrary(LanText::Connected));
    } else {
        SetText(address.empty() ? Util::LoadLibrary(LanText::SameNetwork)
                                : Replace(Util::LoadLibrary(LanText::JoinAt), "{0}", address));
    }
    // All rows are hidden first, so that a chair whose player has left doesn't keep the old card.
    for (const Ref<UILanPlayerData>& row : playerView) row->Hide();
    for (const auto& [chair, player] : players)
        playerView.at(chair)->Show(player.playerData, chair == roomowner, chair == self);
    // The cards don't carry the ready state, so it is applied afterwards, by the same method that
    // handles changes of readiness alone.
    UpdateRoomPlayerState(players);
}

void UILan::UpdateRoomPlayerState(const Kestova::LanPlayers& players) const {
    for (const auto& [chair, player] : players) playerView.at(chair)->ShowReady(player.readyState);
}
