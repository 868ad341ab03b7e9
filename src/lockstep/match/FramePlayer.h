#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "lockstep/match/FrameSyncCenter.h"
#include "lockstep/wire/FrameMessages.h"

namespace MKFrameSync::Client {

/// Keeps the frames that come in on the `Game` socket, plays them through the scheduler, and asks for those that it
/// lacks. Nothing is played ahead of them. Its owner registers the four handlers.
class FramePlayer final : public Engine::Object, private IFrameSync {
public:
    /// Before the match is built.
    void Init(int framesPerSecond) { FrameSyncCenter.Init(1.0f / static_cast<float>(framesPerSecond)); }
    /// Begins the match's round, and plays it from frame 0.
    void StartRound(int32_t seed);
    /// Drops the round's frames.
    void Stop();
    /// The same, and no longer waits for a resend.
    void Reset();
    void OnFrame();

    void OnUpdateFrame(const Network::CMD_S_UpdateFrame& update);
    void OnREFrameBegin();
    /// A game server numbers a resend by its first frame, and the host of a local network by its last.
    void OnREUpdateFrame(const Network::CMD_S_ReUpdateFrame& resend);
    void OnHostsResend(const Network::CMD_S_ReUpdateFrame& resend);
    void OnREFrameEnd();

    int CurFrame() const { return FrameSyncCenter.CurFrame(); }

private:
    bool IsFramePresent(int frame) override;
    void DoLogicUpdate(int frame) override;

    void PlayResend(uint32_t first, const std::vector<Network::OneFrame>& frames, uint32_t target);
    bool IsBehind() const { return FrameSyncCenter.CurFrame() < FrameSyncCenter.TargetFrame - 1; }
    void SetFrameSpeedUp(bool isFast);
    void SendRetransmit(int frame);

    Client::FrameSyncCenter FrameSyncCenter{*this};
    /// The running round's.
    std::map<int, Network::OneFrame> FrameDic;
    /// A resend has been asked for or has begun, and has not ended.
    bool IsREFrame = false;
    bool FrameSpeedUp = false;
};

}  // namespace MKFrameSync::Client
