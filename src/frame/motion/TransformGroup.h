#pragma once

#include "engine/Engine.h"
#include "frame/patterns/StateMachine.h"

namespace TFTool {

class TransformGroup;

/// What one step of a sequence does to its node.
class TransformDatas {
public:
    virtual ~TransformDatas() = default;

    virtual void Init(Node& transform) = 0;
    /// Once a frame. False when the step is over.
    virtual bool Handle(Node& transform) = 0;
};

class TransformState : public MKBasic::Common::StateBase<int> {
public:
    explicit TransformState(int id = 0) : StateBase(id) {}

    void SetData(std::shared_ptr<TransformDatas> newData) { data = std::move(newData); }

    void OnEnter() override;
    void OnUpdate() override;

private:
    friend class TransformGroup;

    Ref<TransformGroup> group;
    std::shared_ptr<TransformDatas> data;
};

/// Steps that move one node, one after another. Its owner calls `GoNext` to begin, and `OnUpdate` on every frame.
class TransformGroup : public Object {
public:
    explicit TransformGroup(Ref<Node> tf) : m_TF(std::move(tf)) {}

    void AddState(std::shared_ptr<TransformState> state);
    void GoNext();
    void OnUpdate() { m_SM.OnUpdate(); }

    Ref<Node> m_TF;

protected:
    /// Once, after the last step.
    virtual void OnOver() {}

private:
    MKBasic::Common::StateMachine<int> m_SM;
    int itemCount = 0;
    int cur = -1;
};

}  // namespace TFTool
