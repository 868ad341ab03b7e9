#pragma once

#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "game/fixed/FSTime.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/FrameSyncCenter.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "support/GameTest.h"

/// Hosts a networked match without a network. The test gives the keys of each logic step and the result of each round.
class LockstepTest : public GameTest, protected Kestova::IMatchHost {
protected:
    using Chair = Kestova::EPlayerChair;
    using Keys = MKFrameSync::Network::UserFrameData;
    using OneFrame = MKFrameSync::Network::OneFrame;
    using WinType = OnlineGame::Define::WinType;

    static constexpr int StepsPerSecond = 60;

    static Kestova::Lockstep& Session() { return Kestova::Lockstep::Instance(); }
    static Kestova::MiniKestovaData& Match() { return *Kestova::GameMgr::Instance().GameData; }
    static Kestova::GameStateMgr& Flow() { return Kestova::GameStateMgr::Instance(); }
    static Kestova::KestovaBehaviour& Ball() { return *Match().KestovaCode(); }
    static Kestova::KestoPlayer& Player(Chair chair) { return *Match().PlayerAt(chair); }
    static bool IsRallyOn() { return Flow().GameState() == Kestova::EGameState::GameStart; }

    static Kestova::MatchSeat Seat(int role) {
        return {.roleid = role, .roleData = GrowSysHelper::RandomPropertyThirdOrder(role)};
    }

    /// Builds the match and starts its first round.
    void Begin(Chair own = Chair::Left, const Kestova::MatchSeats& seats = {Seat(20000), Seat(30000)}) {
        Clock().fixedDeltaTime = FixedPoint(0.05f) / MKFrameSync::Client::FrameSyncCenter::StepsPerFrame;
        Clock().fixTime = 0;
        ASSERT_TRUE(Session().Begin(*this, seats, static_cast<int>(own)));
        StartRound();
    }

    void StartRound(int32_t seed = 1) {
        Clock().fixTime = 0;
        verdicts.clear();
        Session().StartRound(seed);
    }

    /// Logic steps alone: no frame is rendered.
    static void Steps(int count, const OneFrame& keys = {}) {
        for (int step = 0; step < count; ++step) {
            Clock().fixTime += Clock().fixedDeltaTime;
            Session().PlayStep(keys);
        }
    }

    /// The steps, without keys, that it took. The test fails when that is more than twenty seconds' worth.
    static int StepsUntil(const std::function<bool()>& condition) {
        int steps = 0;
        for (; !condition() && steps < 20 * StepsPerSecond; ++steps) Steps(1);
        EXPECT_TRUE(condition());
        return steps;
    }

    /// Ends the round and plays the next up to the start of its rally, unless the match is over.
    void NextRally(WinType result) {
        if (Session().EndRound(result)) return;
        StartRound();
        StepsUntil(IsRallyOn);
    }

    /// Hands the main ball a strike, wherever it is.
    static void Strike(Chair chair, std::vector<Kestova::EBallSkill> skills = {},
                       Kestova::EAttackBallType stroke = Kestova::EAttackBallType::FootAttack) {
        Ball().DoFrameAttackBall({.player = Player(chair), .AttackBallType = stroke, .BallSkillList = skills});
    }

    /// What the screen has sent, and the verdicts of this round.
    std::vector<Keys> sent;
    std::vector<WinType> verdicts;

private:
    static MKFrameSync::Componet::FSTime& Clock() { return MKFrameSync::Componet::FSTime::Current(); }

    void SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) override { sent.push_back({KeyStatus, SkillStatus}); }
    void SendRoundGameEnd(WinType verdict) override { verdicts.push_back(verdict); }
    void ExitGame(bool isForce) override {
        if (isForce) Session().Settle(true);
        Session().Leave();
    }
};
