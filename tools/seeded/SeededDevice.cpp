/*
 * Plays a whole match on one device by acting as the match's host and as its source of network
 * frames. `Play` derives the seats and all seeds from the match number and plays rounds until the
 * match says it is over. Within a round `PlayFrames` moves the scheduler's target on, and
 * `DoLogicUpdate` draws the keys for both chairs, steps the logic and folds the state's hash into
 * the trace. A round ends when the match reports a winner, which fills `verdict` and so stops the
 * loop.
 */
#include "seeded/SeededDevice.h"

#include <chrono>

#include "game/GameMgr.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/KestoSkillBase.h"

using namespace Kestova;
using OnlineGame::Define::WinType;

namespace {

constexpr int NetworkFramesPerSecond = 20;
// 600 seconds of 20 frames make 12000 network frames; a round that passes them without a verdict
// is a failure.
constexpr int LongestRoundFrames = 600 * NetworkFramesPerSecond;
constexpr int RoundsPerCut = 3;
constexpr int LatestCutFrame = 10 * NetworkFramesPerSecond;
constexpr int Roles = 6;
/// The kinds are the hundreds up to this, two of which the networked match does not have.
constexpr int SkillKinds = 12;
constexpr int SkillLevels = 6;
constexpr int MostSkills = 5;

MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

// All values come from one generator, so adding, removing or moving a draw changes everything
// drawn after it, the second seat included.
MatchSeat DrawSeat(int role, SeededRandom& chance) {
    const auto tenths = [&](int first, int end) { return static_cast<float>(chance.Next(first, end)) / 10; };
    MatchSeat seat;
    seat.roleid = (role + 1) * RoleKindStep;
    seat.roleData.MoveSpeed = tenths(48, 70);
    seat.roleData.PowerConsume = tenths(70, 300);
    seat.roleData.PowerRecover = tenths(30, 60);
    // The draw is the number of filled slots, taken from the highest down: a 3 fills slots 2, 1
    // and 0, and a 0 skips the loop.
    for (int slot = chance.Next(0, MostSkills + 1) - 1; slot >= 0; --slot) {
        seat.skills.at(slot) = 100 * chance.Next(1, SkillKinds + 1);
        seat.skillsLevel.at(slot) = chance.Next(0, SkillLevels);
    }
    return seat;
}

}  // namespace

MatchSeats SeededDevice::SeatsOf(int number) {
    SeededRandom chance(number);
    // The braces fix the order of the two draws, left seat first. The second role shifts by one
    // after every six matches: number 5 pairs 5 with 5, number 6 pairs 0 with 1, and number 7
    // pairs 1 with 2.
    return {DrawSeat(number % Roles, chance), DrawSeat((number + number / Roles) % Roles, chance)};
}

uint64_t SeededDevice::Mix(uint64_t hash, uint64_t word) {
    // The result depends on the order of the words. The product wraps at 64 bits and carries
    // differences only upwards, so the next line folds the high half back into the low one.
    hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 32);
}

SeededDevice::Trace SeededDevice::Play(int number, const Circumstances& given) {
    circumstances = given;
    Lockstep& match = Lockstep::Instance();
    scheduler.Init(1.0f / NetworkFramesPerSecond);
    if (!match.Begin(*this, SeatsOf(number), given.ownChair)) Fail("match {} cannot begin", number);
    // The listeners attach to the players of this match, so this has to follow `Begin` and is done
    // anew for each match.
    if (isWatching) Watch();

    // The offset keeps this stream apart from the one `SeatsOf` seeds with the bare number. It
    // yields the left chair's seed, the right chair's seed, and then one for each round.
    SeededRandom seeds(number + 1'000'000);
    chairs = {RandomKeys(seeds.Next()), RandomKeys(seeds.Next())};
    trace = {};
    while (!match.EndRound(PlayRound(seeds.Next()))) continue;

    match.Leave();
    renderFrame(1.0 / given.framesPerSecond);
    return trace;
}

WinType SeededDevice::PlayRound(int32_t seed) {
    if (circumstances.hasCuts && seed % RoundsPerCut == 0) {
        // The key generators and the trace advance during the attempt that is cut short. Putting
        // both back lets the full round draw the same keys and leave the same trace as if it had
        // never been cut. The tally is not put back.
        const auto before = std::tuple(chairs, trace);
        // A seed of 399 is divisible by 3, so its round is first played up to frame 199 and then
        // again from the start.
        PlayFrames(seed, seed % LatestCutFrame);
        std::tie(chairs, trace) = before;
    }
    PlayFrames(seed, LongestRoundFrames);
    if (!verdict) Fail("the rally does not end");
    return *verdict;
}

void SeededDevice::PlayFrames(int32_t seed, int lastFrame) {
    const int framesPerSecond = circumstances.framesPerSecond;
    verdict.reset();
    // Forces a draw at the first step, even if its frame number equals the last one of the attempt
    // before.
    keysFrame = -1;
    scheduler.ResetData();
    scheduler.IsPlay = true;
    Lockstep::Instance().StartRound(seed);

    for (int rendered = 1; !verdict && scheduler.CurFrame() <= lastFrame; ++rendered) {
        renderFrame(1.0 / framesPerSecond);
        // Computed from the total, so that rounding does not add up. At 4 rendered frames a second
        // each one brings 5 network frames; at 144 the first 7 bring none and the 8th brings the
        // first.
        scheduler.TargetFrame = rendered * NetworkFramesPerSecond / framesPerSecond;
        const auto start = std::chrono::steady_clock::now();
        scheduler.OnUpdate(false);
        logicSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void SeededDevice::DoLogicUpdate(int frame) {
    // Steps that share a network frame also share its keys. Drawing again for each step would
    // advance the generators too often and change the rest of the match.
    if (std::exchange(keysFrame, frame) != frame) {
        keys.UserFrames[0] = chairs[0].Next(*Match().PlayerAt(EPlayerChair::Left));
        keys.UserFrames[1] = chairs[1].Next(*Match().PlayerAt(EPlayerChair::Right));
    }
    circumstances.retakesSteps ? PlayStepTwice() : Lockstep::Instance().PlayStep(keys);
    ++trace.steps;
    if (timesHashes) {
        const auto start = std::chrono::steady_clock::now();
        const uint64_t hash = Lockstep::Instance().Hash();
        hashSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (isWatching) trace.hash = Mix(trace.hash, hash);
    } else if (isWatching) {
        trace.hash = Mix(trace.hash, Lockstep::Instance().Hash());
    }
}

// Whatever a step changes that the walk does not carry stays changed when the step is taken back, and so the second
// play of the step starts from another state.
void SeededDevice::PlayStepTwice() {
    Lockstep& match = Lockstep::Instance();
    const Lockstep::StepState before = match.SaveStep();
    const std::string step = fmt::format("round {} step {}", match.Round(), before.step);
    match.PlayStep(keys);
    const uint64_t hash = match.Hash();
    // Kept before the step is taken back, because only the two walks can show where the plays
    // differ; the hashes only show that they do.
    const StateWalk::Snapshot walked = match.SaveStep().walked;
    try {
        match.RestoreStep(before);
    } catch (const Failure& failure) {
        Fail("{} cannot be taken back: {}", step, failure.what());
    }
    match.PlayStep(keys);
    if (isWatching) ++tally["retaken step"];
    if (match.Hash() == hash) return;

    const StateWalk::Snapshot again = match.SaveStep().walked;
    // The search stops at the end of the shorter walk. If walks of 100 and 104 words agree that
    // far, the message names word 100.
    const auto parting = std::ranges::mismatch(walked, again).in1 - walked.begin();
    Fail("{} plays otherwise when it is played again: the walks part at word {} of {} and {}", step, parting,
         walked.size(), again.size());
}

// The listeners go with the match's own objects.
void SeededDevice::Watch() {
    Match().KestovaCode()->AttackBall.Add(
        [this](const Ref<KestoPlayer>&, EAttackBallType stroke) { ++tally["strike " + NameOf(stroke)]; });
    WatchPlayer(*Match().PlayerAt(EPlayerChair::Left));
    WatchPlayer(*Match().PlayerAt(EPlayerChair::Right));
}

void SeededDevice::WatchPlayer(KestoPlayer& player) {
    // The kind is copied into the listener, so that it needs no reference to the player.
    player.OnAnimPlay.Add([this, kind = player.Kind()](std::string_view clip) {
        if (clip == GameDefine::AnimState_UltimateSkill) ++tally[fmt::format("ultimate {}", kind)];
        if (clip == GameDefine::AnimState_Hit) ++tally["knock-down"];
    });
    for (const Ref<KestoSkillBase>& skill : player.GetNode().GetComponents<KestoSkillBase>()) {
        skill->Property.OnUse.Add([this](EPlayerChair, int kind) { ++tally[fmt::format("skill {}", kind)]; });
    }
}
