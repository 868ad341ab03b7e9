#pragma once

#include "engine/Engine.h"
#include "engine/fixed/Fix64Vector2.h"

namespace MKFrameSync::Componet {

class FSCollision;

/// The base of the fixed-point components, and the register of those that take part in the logic steps. The order of
/// registration is the order of the step.
class FSComponet : public Component {
public:
    using Factory = std::function<Ref<Node>(const std::string& path)>;

    /// The component's kind, by which it is filed.
    virtual std::string Tag() const { return GetNode().Name(); }
    /// Prepares the component from its node. It may be called again, and must then come to the same result.
    virtual void Init() {}
    /// Just before `DestroyGo` destroys the node.
    virtual void QTKDestroy() {}
    /// Once per logic step.
    virtual void OnFrameUpdate() {}

    /// Initialises the component and files it, when it is a transform or a collider.
    static void AddCom(FSComponet& com);
    template <class T>
    static Ref<T> AddCom(Node& node);
    static void RemoveCom(FSComponet& com);

    /// Makes a node and registers its own fixed-point components, not its children's.
    static Ref<Node> CreatGo(const std::string& path, const Factory& factory);
    static void DestroyGo(Node& node);

    /// The logic step: the components' hooks, then the collision pass.
    static void OnUpdate();

    static std::vector<Ref<FSComponet>>& FSTransforms();
    /// Stepped after the transforms. `AddCom` files colliders with `FSPhysicsManager`, not here.
    static std::vector<Ref<FSCollision>>& FSCollisions();

protected:
    FSComponet() = default;

    /// Another component of this node that this one cannot do without.
    template <class T>
    Ref<T> RequireSibling() const;
};

template <class T>
Ref<T> FSComponet::AddCom(Node& node) {
    Ref<T> com = node.AddComponent<T>();
    AddCom(*com);
    return com;
}

template <class T>
Ref<T> FSComponet::RequireSibling() const {
    Ref<T> sibling = GetNode().GetComponent<T>();
    if (!sibling) Fail("{} has no {}", GetNode().Path(), ReadableName(typeid(T)));
    return sibling;
}

}  // namespace MKFrameSync::Componet
