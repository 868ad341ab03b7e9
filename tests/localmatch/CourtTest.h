/*
 * Brings a real match to the point where a test can take over, and gives short access to its
 * shared objects. TakeTheField enters the match, StartRally carries on to GameStart, and
 * AwaitState steps until a given state is reached. The accessors dereference the current match
 * data, so they may be used only after it exists.
 */
#pragma once

#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "support/GameTest.h"

namespace EXName {

/// A match in which nobody steers either player, and the own one serves.
class CourtTest : public GameTest {
protected:
    CourtTest() { Kestova::GameConfigMgr::GameMainConfig().rightPlayIsAI = false; }

    void TakeTheField(int kind = 10000, std::optional<int> rivalKind = {}) {
        // Match and Machine are used right below, so the game manager and its match data must
        // exist first.
        StepUntil([] { return Kestova::GameMgr::Existing() && Kestova::GameMgr::Instance().EXGameData; });
        StepFrames(5);
        Windows().CloseAll(true);
        Kestova::GameMgr::Instance().SingleGameMode = true;
        Match().myStruct.kind = kind;
        Match().enemyStruct.kind = rivalKind.value_or(kind);
        Machine().SetGameState(EGameState::TakeTheField);
        StepFrames(5);
        Match().ServeBallPlayer = Match().my;
    }

    void StartRally(int kind = 10000) {
        TakeTheField(kind);
        AwaitState(EGameState::GameStart);
        StepFrames(5);
    }

    void AwaitState(EGameState state) {
        // A failed assertion here returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(StepUntil([state] { return Machine().GameState() == state; }, 20));
    }

    /// Starts the rally's clock with the ball out of everybody's way.
    static void HangBall(Vector3 where = {-0.5f, 9, 0}) {
        Match().IsServeBall = true;
        Ball().SetFollowing(where);
    }

    void Walk(KestoPlayer& player, float direction, double seconds) {
        const double end = Time::RealNow() + seconds;
        StepUntil(
            [&] {
                // The condition itself does the steering: it renews the move command whenever it
                // is evaluated. The limit of one extra second leaves the end time to stop the
                // walk.
                player.OnMoveControl(direction);
                return Time::RealNow() >= end;
            },
            seconds + 1);
        player.OnMoveControl(0);
    }

    static GameStateMgr& Machine() { return GameStateMgr::Instance(); }
    static MiniKestovaData& Match() { return *Kestova::GameMgr::Instance().EXGameData; }
    static KestovaBehaviour& Ball() { return *Match().KestovaCode(); }
    static KestoPlayer& Me() { return *Match().my.As<KestoPlayer>(); }
    static KestoPlayer& Rival() { return *Match().enemy.As<KestoPlayer>(); }
};

}  // namespace EXName
