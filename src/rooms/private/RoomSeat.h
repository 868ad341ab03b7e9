#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

/// One seat of a room: its player's figure, name and marks, or a sign that it is free.
class RoomSeat final : public Component {
public:
    void Fields(auto& field) {
        field("PlayerName", PlayerName);
        field("WaitPart", WaitPart);
        field("ModePart", ModePart);
        field("ModeMain", ModeMain);
        field("PlayerTag", PlayerTag);
        field("PlayerTagSelect", PlayerTagSelect);
        field("HostTag", HostTag);
        field("btn_TickOut", btn_TickOut);
    }

    void RefreshData(int chair);

private:
    void OnCreate() override { btn_TickOut->onClick.Add(this, &RoomSeat::OnTickOutClick); }

    void ShowRole(int kind);
    void OnTickOutClick() const;

    Ref<Text> PlayerName;
    Ref<Node> WaitPart;
    /// Holds the figure.
    Ref<Node> ModePart;
    /// Shown while the seat is taken.
    Ref<Node> ModeMain;
    Ref<Node> PlayerTag;
    /// The ready mark.
    Ref<Node> PlayerTagSelect;
    Ref<Node> HostTag;
    Ref<Button> btn_TickOut;

    Ref<Node> mode;
    int curroleid = -1;
    int curchair = 0;
};
