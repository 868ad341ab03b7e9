#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Keeps a shadow on the ground under a player or the ball. Each kind of match derives its own, which names its court.
class GroundShadow : public Component {
public:
    void SetData(Ref<Node> followed, float size);

protected:
    /// Replaces the shadow that the node has.
    template <class Shadow>
    static void AddTo(Node& node, float size) {
        if (const Ref<Shadow> old = node.GetComponent<Shadow>()) old->DestroyComponentNow();
        node.AddComponent<Shadow>()->SetData(node, size);
    }

    virtual Ref<Node> Court() const = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Ref<Node> target;
    Ref<Node> model;
};

class GameShadows final : public GroundShadow {
public:
    static void AddGameShadows(Node& node, float size) { AddTo<GameShadows>(node, size); }

private:
    Ref<Node> Court() const override;
};

}  // namespace Kestova

namespace EXName {

class ExGameShadows final : public Kestova::GroundShadow {
public:
    static void AddGameShadows(Node& node, float size) { AddTo<ExGameShadows>(node, size); }

private:
    Ref<Node> Court() const override;
};

}  // namespace EXName
