#include "frame/blocks/LogicBlockMgr.h"

namespace MKBasic::Common::LogicBlockMgr {
namespace {

struct Blocks {
    StateMachine<std::string> machine;
    std::any parameter;
};

}  // namespace

void AddState(Block block) {
    PerRun<Blocks>().machine.AddState(std::move(block));
}

Block CurBlock() {
    return std::static_pointer_cast<LogicBlockBase>(PerRun<Blocks>().machine.CurState());
}

Block Goto(const std::string& name) {
    if (Block current = CurBlock(); current && current->Id == name) return current;
    PerRun<Blocks>().machine.GoState(name);
    Parameter().reset();
    return CurBlock();
}

// The block that was left needs no further frames: its cache is cleared within its `OnEnd`.
void OnUpdate() {
    PerRun<Blocks>().machine.OnUpdate();
}

std::any& Parameter() {
    return PerRun<Blocks>().parameter;
}

}  // namespace MKBasic::Common::LogicBlockMgr
