#pragma once

#include "devtools/fsm/StateMachine.h"

/// A machine that runs, and pauses while Space is held. It logs every step.
class FSMDemo final : public Component {
public:
    FSMDemo();

    MKBasic::FSM::StateMachine mach{"状态机"};

private:
    void OnStart() override;
    void OnFrame() override;

    MKBasic::FSM::State running{"启动状态"};
    MKBasic::FSM::State paused{"暂停状态"};
    MKBasic::FSM::Transition pause;
    MKBasic::FSM::Transition resume;
};
