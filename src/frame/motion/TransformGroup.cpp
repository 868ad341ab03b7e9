/*
 * Runs the steps in the order they were added, each one until its data reports that it is over.
 */
#include "frame/motion/TransformGroup.h"

namespace TFTool {

void TransformState::OnEnter() {
    data->Init(*group->m_TF);
}

void TransformState::OnUpdate() {
    if (!data->Handle(*group->m_TF)) group->GoNext();
}

void TransformGroup::AddState(std::shared_ptr<TransformState> state) {
    state->group = this;
    state->Id = itemCount++;
    m_SM.AddState(std::move(state));
}

void TransformGroup::GoNext() {
    // The count starts at -1, so the first call enters step 0. With three steps, the fourth call
    // ends the sequence.
    if (++cur < itemCount) return m_SM.GoState(cur);
    m_SM.ResetState();
    OnOver();
}

}  // namespace TFTool
