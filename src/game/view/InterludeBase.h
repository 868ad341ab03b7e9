#pragma once

#include "engine/Engine.h"

/// Something that comes on for a moment and goes off again.
class InterludeBase : public Component {
public:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    Callback<bool> OnState;
};
