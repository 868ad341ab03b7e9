/*
 * Joins the incoming frame messages to the scheduler. The handlers store frames in `FrameDic` by
 * number and set `TargetFrame`; the scheduler calls back with `IsFramePresent` and then
 * `DoLogicUpdate`, which hands the inputs to `Lockstep`. A gap leads to a request for a resend,
 * and while `IsREFrame` is set, live updates are stored without moving the target.
 */
#include "lockstep/match/FramePlayer.h"

#include "frame/entry/TNMain.h"
#include "frame/log/XDebug.h"
#include "lockstep/match/Lockstep.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"

namespace MKFrameSync::Client {

using namespace Network;
using namespace OnlineGame::Define::OnlineGameDefine;
using Kestova::Lockstep;

namespace {

// Running faster than real time makes up small delays, and `TargetFrame` keeps it from getting
// ahead.
constexpr float UsualSpeed = 2;
constexpr float CatchUpSpeed = 1000;
/// No round gets this far at any frame rate.
constexpr uint32_t FrameLimit = MaxSecond * UINT8_MAX;

}  // namespace

void FramePlayer::StartRound(int32_t seed) {
    Stop();
    Lockstep::Instance().StartRound(seed);
    // Comes last, since `Stop` clears it and no step may run before `Lockstep` has begun the
    // round.
    FrameSyncCenter.IsPlay = true;
}

void FramePlayer::Stop() {
    FrameDic.clear();
    FrameSyncCenter.ResetData();
}

void FramePlayer::Reset() {
    Stop();
    IsREFrame = false;
}

void FramePlayer::OnFrame() {
    FrameSyncCenter.OnUpdate(false);
    // One frame of lag is allowed: with the target at 20, frame 18 is behind and 19 is not.
    if (!IsBehind()) SetFrameSpeedUp(false);
}

bool FramePlayer::IsFramePresent(int frame) {
    if (FrameDic.contains(frame)) return true;
    // If frame 7 is missing the target drops to 6, so the scheduler stops asking for it until a
    // message raises the target.
    FrameSyncCenter.TargetFrame = frame - 1;
    SendRetransmit(frame);
    XDebug::LogFormat(LogChannel::Match, "丢帧：{}", frame);
    return false;
}

void FramePlayer::DoLogicUpdate(int frame) {
    Lockstep::Instance().PlayStep(FrameDic.at(frame));
}

void FramePlayer::OnUpdateFrame(const CMD_S_UpdateFrame& update) {
    if (update.CurIndex >= FrameLimit) return;
    const int newest = static_cast<int>(update.CurIndex);
    // `Frames` runs from newest to oldest; `age <= newest` keeps a round's first updates from
    // filling negative numbers.
    for (int age = 0; age < MaxCurFrameCache && age <= newest; ++age) FrameDic[newest - age] = update.Frames[age];
    if (IsREFrame) return;
    FrameSyncCenter.TargetFrame = newest;
    FrameSyncCenter.OnUpdate(false);
}

void FramePlayer::OnREFrameBegin() {
    XDebug::LogFormat(LogChannel::Match, "OnREFrameBegin");
    IsREFrame = true;
}

void FramePlayer::OnREUpdateFrame(const CMD_S_ReUpdateFrame& resend) {
    PlayResend(resend.CurIndex, resend.Frames, resend.CurIndex + static_cast<uint32_t>(resend.Frames.size()));
}

// A host does not answer a request for a frame that it has yet to make, so the target stays within what it has sent.
void FramePlayer::OnHostsResend(const CMD_S_ReUpdateFrame& resend) {
    // `CurIndex` 6 with three frames gives 4 as the first. With `CurIndex` 1 it would wrap to a
    // huge number, which `PlayResend` refuses.
    PlayResend(resend.CurIndex + 1 - static_cast<uint32_t>(resend.Frames.size()), resend.Frames, resend.CurIndex);
}

void FramePlayer::PlayResend(uint32_t first, const std::vector<OneFrame>& frames, uint32_t target) {
    // An empty one answers a request from a round that has ended since, and says nothing about the next.
    if (frames.empty() || first >= FrameLimit) return;
    int frame = static_cast<int>(first);
    for (const OneFrame& inputs : frames) FrameDic[frame++] = inputs;
    FrameSyncCenter.TargetFrame = static_cast<int>(target);
    FrameSyncCenter.OnUpdate(false);
}

void FramePlayer::OnREFrameEnd() {
    IsREFrame = false;
    if (IsBehind()) SetFrameSpeedUp(true);
}

void FramePlayer::SetFrameSpeedUp(bool isFast) {
    if (std::exchange(FrameSpeedUp, isFast) == isFast) return;
    FrameSyncCenter.SetPlaySpeed(isFast ? CatchUpSpeed : UsualSpeed);
    XDebug::LogFormat(LogChannel::Match, "FrameState :{}", isFast ? "True" : "False");
}

void FramePlayer::SendRetransmit(int frame) {
    XDebug::LogFormat(LogChannel::Match, "SendRetransmit");
    // One request is out at a time, until `OnREFrameEnd` or `Reset` clears the flag.
    if (std::exchange(IsREFrame, true)) return;
    Tonnel::Main::TNMain::Instance->NetMgr->SendPacket(CMD_C_ReqRetransmit{static_cast<uint32_t>(frame)},
                                                       NetMessages::MDM_GF_GAME, SUB_C_REQUEST_RETRANSMIT,
                                                       MKBasic::Net::enSocketType::Game);
}

}  // namespace MKFrameSync::Client
