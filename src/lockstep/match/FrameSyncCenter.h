#pragma once

#include "engine/fixed/FixedPoint.h"

namespace MKFrameSync::Client {

/// What the scheduler plays its frames on.
class IFrameSync {
public:
    /// Asked before each step, so that the clock does not move for a frame that is missing. One that lacks the frame
    /// may ask for it here, and lower `TargetFrame`.
    virtual bool IsFramePresent(int frame) = 0;
    /// Plays one of the frame's three logic steps.
    virtual void DoLogicUpdate(int frame) = 0;

protected:
    ~IFrameSync() = default;
};

/// Turns numbered network frames into logic steps, three to a frame, and keeps the match clock `FSTime`. It is paced on
/// real time, so nothing that slows or freezes the picture changes the match.
class FrameSyncCenter {
public:
    static constexpr int StepsPerFrame = 3;

    explicit FrameSyncCenter(IFrameSync& consumer) : _ifs(consumer) {}

    /// Prepares a match whose frames come `netdur` seconds apart. It must run before the match is built.
    void Init(float netdur);
    /// Runs the steps that are due. With `messageupdate`, a scheduler that has run dry takes its next slot at once.
    void OnUpdate(bool messageupdate);
    /// Stops, and starts frame numbers and clocks again from 0.
    void ResetData();
    void Close() { ResetData(); }

    /// The frame whose steps are being played.
    int CurFrame() const { return curframe; }
    /// How much faster than they are sent frames may be played. It is above 1, so that a delay is made up for.
    float PlaySpeed() const { return _timescale; }
    void SetPlaySpeed(float speed);

    /// The highest frame that the consumer has declared present; -1 for none.
    int TargetFrame = 0;
    bool IsPlay = false;

private:
    void DoLogic();
    void EXDoLogin();

    IFrameSync& _ifs;
    /// One step, in seconds.
    float _logicdur = 0;
    Engine::FixedPoint _fixlogicdur;
    float _timescale = 2;
    /// Real time times the play speed, and the reading at which the next slot falls due.
    double _gametime = 0;
    double _innerlogictime = 0;
    Engine::FixedPoint _fixlogictime;
    /// Which of the frame's steps comes next.
    int _curinsertcount = 0;
    int curframe = 0;
    double _lastrealtime = 0;
};

}  // namespace MKFrameSync::Client
