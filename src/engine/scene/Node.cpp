/*
 * Keeps the scene's tree: who owns whom, what is active, cloning, search and teardown. A parent
 * owns its children and each child points back, so moves go through `Detach` and `Adopt`, which
 * change both sides. A change of parent or switch ends in `RefreshActive`, which marks the subtree
 * first and calls components afterwards. Teardown and `Send` walk snapshots of references, because
 * the code they call may change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const size_t slash = path.find('/');
    // "A/B/C" gives "A" and "B/C"; a lone "A" gives "A" and an empty rest, which the searches take
    // as the last step.
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

const ComponentType& TypeOf(const Component& component) {
    const ComponentType* type = ComponentTypes::Find(typeid(component));
    if (!type) Fail("{} cannot be cloned: it is not among the component types", ReadableName(typeid(component)));
    return *type;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Scene::Root()).Adopt(std::make_unique<Node>());
    node.name = std::move(name);
    // There are no components yet, so this only takes over the parent's activity.
    node.RefreshActive();
    return node;
}

Ref<Node> Node::Clone(Node* parent) const {
    // Two passes, because a field may refer to a node or component that comes later in the walk:
    // `CopyShape` builds all the copies and fills the map, then `CopyFields` can turn any
    // reference. The copy joins the tree last, so hooks find the fields filled.
    CloneMap clones;
    std::unique_ptr<Node> copy = CopyShape(clones);
    CopyFields(clones);
    Node& node = (parent ? *parent : Scene::Root()).Adopt(std::move(copy));
    node.RefreshActive();
    return node;
}

std::unique_ptr<Node> Node::CopyShape(CloneMap& clones) const {
    auto copy = std::make_unique<Node>();
    clones[this] = copy.get();
    copy->name = name;
    copy->position = position;
    copy->rotation = rotation;
    copy->scale = scale;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->sizeDelta = sizeDelta;
    copy->layer = layer;
    copy->hasRect = hasRect;
    copy->activeSelf = activeSelf;
    for (const auto& component : components) {
        // `Attach` runs no hooks, so a twin can exist before its fields are copied. An
        // unregistered type fails here, before the copy is in the scene.
        Component& twin = copy->Attach(TypeOf(*component).create());
        twin.enabledSelf = component->enabledSelf;
        clones[component.get()] = &twin;
    }
    for (const auto& child : children) copy->Adopt(child->CopyShape(clones));
    return copy;
}

void Node::CopyFields(const CloneMap& clones) const {
    for (const auto& component : components) {
        TypeOf(*component).copy(*component, static_cast<Component&>(*clones.at(component.get())), clones);
    }
    for (const auto& child : children) child->CopyFields(clones);
}

void Node::Destroy() {
    // Only notes the node; this call leaves it in the tree and active.
    Scene::Current().doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    // Also turns away a hook of this node that calls `DestroyNow` again while `Finish` is running.
    if (isFinished) return;
    // The order matters: hooks run while references still work, then the subtree's references
    // expire, then it leaves its parent. `remains` holds the memory, so that a caller running on
    // this node can return.
    Finish();
    ExpireSubtree();
    Scene::Current().remains.push_back(Detach());
}

void Node::Finish() {
    if (std::exchange(isFinished, true)) return;
    // With `isFinished` set the node counts as inactive, so the whole subtree is refreshed as such
    // before the first component finishes.
    RefreshActive();
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) component->Finish();
    }
    for (const Ref<Node>& child : Children()) {
        // A child that a hook has destroyed reads as empty, and one that a hook has moved to
        // another parent is spared.
        if (child && child->parent == this) child->Finish();
    }
}

void Node::ExpireSubtree() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireSubtree();
}

std::string Node::Path() const {
    return Parent() ? fmt::format("{}/{}", parent->Path(), name) : name;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive();
}

// All flags are right before the first hook runs.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    MarkActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::MarkActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !isFinished && parent && parent->activeInScene;
    // Children depend on this flag and their own switches, so if it stays the same, nothing below
    // can change. Switching a node under an inactive parent therefore affects no component.
    if (std::exchange(activeInScene, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActive(affected);
}

int Node::Layer() const {
    return layer ? *layer : parent ? parent->Layer() : 0;
}

Ref<Node> Node::Parent() const {
    // The scene's root is hidden from callers, which also keeps its name out of the paths of the
    // nodes below.
    return parent == &Scene::Root() ? nullptr : parent;
}

void Node::SetParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : Scene::Root();
    if (isFinished) return;
    // Otherwise the subtree would end up owned by one of its own nodes, cut off from the scene.
    if (target.IsWithin(*this)) Fail("{} cannot go under itself", Path());

    // Read before the move, while they still follow from the old parent.
    const Vector3 worldPosition = Position();
    const Vector3 worldRotation = Rotation();
    const Vector3 worldScale = WorldScale();
    const Vector2 size = Size();
    // Runs even if the target is the parent already; the node then becomes its last child.
    target.Adopt(Detach());
    if (keep == Keep::World) {
        const Vector3 parentScale = target.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A parent scale of 0 cannot be divided out, so that axis keeps its local scale. World
            // scale 2 under a parent of scale 4 becomes 0.5.
            if (parentScale[axis] != 0) scale[axis] = worldScale[axis] / parentScale[axis];
        }
        if (hasRect) SetSize(size);
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Comes last, so that hooks see the node in its final place.
    RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    // Activity flags stay as they were; the caller refreshes them once the tree is whole.
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    // Taken out of the slot first, since erasing a slot that still owned the node would delete it.
    // The node must have a parent.
    std::unique_ptr<Node> self = std::move(*slot);
    std::exchange(parent, nullptr)->children.erase(slot);
    return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->ownNode = this;
    return *components.emplace_back(std::move(component));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto self = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(self - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* const owner = parent;
    if (!owner) return;
    // `Detach` clears `parent`, hence `owner`. The index counts the siblings without this node:
    // moving A to 1 among A, B, C gives B, A, C. Clamping sends larger values to the end.
    std::unique_ptr<Node> self = Detach();
    owner->children.insert(owner->children.begin() + Clamp(index, 0, owner->ChildCount()), std::move(self));
    parent = owner;
}

Ref<Node> Node::Find(std::string_view path) const {
    const auto [first, rest] = SplitFirstName(path);
    for (const auto& child : children) {
        if (child->name != first) continue;
        // A dead end moves on to the next sibling: if only the second of two children named "A"
        // has a "B", "A/B" still finds it.
        if (Ref<Node> found = rest.empty() ? Ref<Node>(*child) : child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindBelow(std::string_view path, Inactive inactive) const {
    const auto [first, rest] = SplitFirstName(path);
    // Breadth first, so shallower matches are tried before deeper ones. The list grows during the
    // walk, which is why it goes by index.
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            // Queued even if the name matches, so that deeper nodes are still tried when the rest
            // of the path is not found below this one. A skipped inactive child takes its whole
            // subtree with it.
            queue.push_back(child.get());
            if (child->name != first) continue;
            if (Ref<Node> found = rest.empty() ? Ref<Node>(*child) : child->FindBelow(rest, inactive)) return found;
        }
    }
    return nullptr;
}

void Node::Send(std::string_view message, std::string_view argument) {
    // A receiver may destroy components, whose references then read as empty, or add some, which
    // do not get this message.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) Guarded([&] { component->Receive(message, argument); });
    }
}

}  // namespace Engine
