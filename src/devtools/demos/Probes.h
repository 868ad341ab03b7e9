#pragma once

#include "engine/Engine.h"

// Small components that a developer puts on a node to try something out.

/// Shakes its node about its place while Space is held. The last offset stays.
class HAHA final : public Component {
private:
    void OnFrame() override;

    Vector3 shakePos;
};

/// Tries the machine's name resolution.
class NewBehaviourScript final : public Component {
public:
    /// Logs each of the host's addresses, and the same as an IPv6 address. It waits for the resolver.
    static void ssss(const std::string& host);
};

/// Has no behaviour: a place for a passing experiment.
class Tests final : public Component {
public:
    void AA() {}
};

/// Has no behaviour: it marks a node.
class GameGlobeObject final : public Component {};
