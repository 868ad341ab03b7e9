#pragma once

#include "engine/Engine.h"

/// Stretches what was laid out for the reference canvas over the real one, when it is created.
class ScalerAdaptive final : public Component {
public:
    void Fields(auto& field) { field("m_transform", m_transform); }

    /// By default this node.
    Ref<Node> m_transform;

private:
    void OnCreate() override;
};
