#pragma once

#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"
#include "lockstep/match/Lockstep.h"
#include "rooms/table/GameRoom.h"

/// A table client that seats a developer without a private room. It has the game server's messages from its join until
/// its room closes, and does not get back to a table after a lost connection.
class GameRoomTest final : public GameRoom {
public:
    static GameRoomTest& Instance() { return PerRun<GameRoomTest>(); }
    static bool IsCurrent() { return &Current() != &GameRoom::Instance(); }

    /// On the first server of the online match.
    void JoinInRoom(uint16_t table, uint16_t chair);

    /// With no room to tell who plays what, both devices take the same two new roles.
    static Kestova::MatchSeats Seats();

private:
    void OnSystemMessage(const CMD_CM_SystemMessage& notice) override;
};

/// The online test panel: a button for each chair of table 0.
class OnlineGameViewTest final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("leftbt", leftbt);
        field("rightbt", rightbt);
        field("close", close);
    }

private:
    void OnCreate() override;

    static void LeftBT() { GameRoomTest::Instance().JoinInRoom(0, 0); }
    static void RightBT() { GameRoomTest::Instance().JoinInRoom(0, 1); }

    Ref<Button> leftbt;
    Ref<Button> rightbt;
    Ref<Button> close;
};
