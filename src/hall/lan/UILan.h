#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "frame/windows/UIBase.h"
#include "lockstep/lan/LanPlayer.h"

/// One chair of the lobby's room.
class UILanPlayerData final : public Component {
public:
    void Fields(auto& field) {
        field("root", root);
        field("name", name);
        field("kind", kind);
        field("portrait", portrait);
        field("HouseOwner", HouseOwner);
        field("prepare", prepare);
        field("awaited", awaited);
        field("ReadyBT", ReadyBT);
        field("ReadyBTText", ReadyBTText);
    }

    void Show(const LanGame::LanDefing::CMD_PlayerDataShell& card, bool isOwner, bool isSelf);
    void ShowReady(bool isReady) const;
    void Hide() const { root->SetActive(false); }

private:
    void OnCreate() override { ReadyBT->onClick.Add(this, &UILanPlayerData::OnReady); }
    void OnEnable() override { isReadyBT = false; }
    void OnReady();

    Ref<Node> root;
    Ref<Text> name;
    Ref<Text> kind;
    Ref<Image> portrait;
    Ref<Node> HouseOwner;
    Ref<Node> prepare;
    /// What the host sees in its place.
    Ref<Node> awaited;
    Ref<Button> ReadyBT;
    Ref<Text> ReadyBTText;
    bool isReadyBT = false;
};

/// The lobby of the local network: host a match, or join one that has been heard of or whose address is typed.
class UILan final : public MKBasic::UI::UIBase {
public:
    enum class EUILanState { SelectMode, roomList, InputIp, Room };

    void Fields(auto& field) {
        field("Main", Main);
        field("returnBT", returnBT);
        field("JoinGame", JoinGame);
        field("CreateGame", CreateGame);
        field("TypeAddress", TypeAddress);
        field("ConnectServers", ConnectServers);
        field("inputText", inputText);
        field("hintText", hintText);
        field("SelectMode", SelectMode);
        field("InputMode", InputMode);
        field("RoomRoot", RoomRoot);
        field("RoomList", RoomList);
        field("searching", searching);
        field("roomListItem", roomListItem);
    }

    /// The hint line of the open lobby, if there is one.
    static void ShowText(const std::string& text);
    void SetText(const std::string& text) const { hintText->SetText(text); }

    void UpdateRoomPlayerData(const Kestova::LanPlayers& players, uint8_t roomowner, std::optional<uint8_t> self);
    void UpdateRoomPlayerState(const Kestova::LanPlayers& players) const;
    /// Back to the first view, with the reason.
    void OnFailed(const std::string& reason);

    void OnClose() override;

private:
    void OnCreate() override;
    void OnStart() override { PlayScaleAnim(Main); }

    void SetState(EUILanState state);
    void Search();
    void OnServerRoomChange();
    void OnClientConnect(int state) const;
    static void OnCreateGame();
    void OnJoinGame(const std::string& address) const;
    void OnReturn();

    EUILanState State = EUILanState::SelectMode;
    Ref<Node> Main;
    Ref<Button> returnBT;
    Ref<Button> JoinGame;
    Ref<Button> CreateGame;
    Ref<Button> TypeAddress;
    Ref<Button> ConnectServers;
    Ref<InputField> inputText;
    Ref<Text> hintText;
    Ref<Node> SelectMode;
    Ref<Node> InputMode;
    Ref<Node> RoomRoot;
    Ref<Node> RoomList;
    /// Shown while no host has been heard of.
    Ref<Node> searching;
    Ref<Node> roomListItem;
    std::vector<Ref<Node>> roomListObj;
    /// By chair.
    std::vector<Ref<UILanPlayerData>> playerView;
};
