#pragma once

#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"

/// Where two players meet: the choice between making a room and joining one, a panel for each, and the room itself.
class UIRoom final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("main", main);
        field("roomName", roomName);
        field("Creat", Creat);
        field("Join", Join);
        field("CreatBtn", CreatBtn);
        field("JoinBtn", JoinBtn);
        field("close", close);
    }

    void ShowMain() const { ShowPanel(main); }

    /// What the close button does in place of leaving the window.
    Action OnRetrunCall;

private:
    void OnCreate() override;

    void ShowPanel(const Ref<Node>& panel) const;
    void OnReturn();

    Ref<Node> main;
    Ref<Node> roomName;
    /// The room.
    Ref<Node> Creat;
    Ref<Node> Join;
    Ref<Button> CreatBtn;
    Ref<Button> JoinBtn;
    Ref<Button> close;
};
