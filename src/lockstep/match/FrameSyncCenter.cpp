#include "lockstep/match/FrameSyncCenter.h"

#include "game/fixed/FSComponet.h"
#include "game/fixed/FSTime.h"

namespace MKFrameSync::Client {

using Componet::FSTime;

void FrameSyncCenter::Init(float netdur) {
    FSTime& clock = FSTime::Current();
    clock.fixedDeltaTime = _fixlogicdur = FixedPoint(netdur) / StepsPerFrame;
    clock.deltaTime = _logicdur = _fixlogicdur.ToFloat();
    ResetData();
}

void FrameSyncCenter::ResetData() {
    curframe = _curinsertcount = 0;
    TargetFrame = -1;
    _gametime = _innerlogictime = 0;
    FSTime::Current().fixTime = _fixlogictime = 0;
    IsPlay = false;
}

void FrameSyncCenter::SetPlaySpeed(float speed) {
    _timescale = speed;
    FSTime::Current().fixScaleTime = FixedPoint(speed);
}

void FrameSyncCenter::OnUpdate(bool messageupdate) {
    if (!IsPlay || _timescale <= 0 || _logicdur <= 0) return;
    const double elapsed = _lastrealtime == 0 ? Time::RealDelta() : Time::RealNow() - _lastrealtime;
    _lastrealtime = Time::RealNow();
    _gametime += elapsed * _timescale;
    if (messageupdate && curframe > TargetFrame) _gametime = std::max(_gametime, _innerlogictime);

    while (IsPlay && _gametime >= _innerlogictime) {
        _innerlogictime += _logicdur;
        DoLogic();
    }
}

// A slot that finds no frame passes all the same: time spent waiting is not saved up.
void FrameSyncCenter::DoLogic() {
    if (TargetFrame >= curframe && _ifs.IsFramePresent(curframe)) EXDoLogin();
}

// The counters move first, so a step that fails is not taken again and one that ends the round may reset them.
void FrameSyncCenter::EXDoLogin() {
    const int frame = curframe;
    FSTime::Current().fixTime = _fixlogictime += _fixlogicdur;
    _curinsertcount = (_curinsertcount + 1) % StepsPerFrame;
    if (_curinsertcount == 0) ++curframe;

    _ifs.DoLogicUpdate(frame);
    Componet::FSComponet::OnUpdate();
}

}  // namespace MKFrameSync::Client
