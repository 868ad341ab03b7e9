#pragma once

#include "frame/blocks/LogicBlockBase.h"

/// The run's logic blocks, of which one at a time is current.
namespace MKBasic::Common::LogicBlockMgr {

using Block = std::shared_ptr<LogicBlockBase>;

void AddState(Block block);
Block CurBlock();
/// Gives the block that is current afterwards: an unknown name changes nothing.
Block Goto(const std::string& name);
void OnUpdate();

/// For the block that `Goto` enters next, to read in its `OnEnter`. It is cleared right after.
std::any& Parameter();

}  // namespace MKBasic::Common::LogicBlockMgr
