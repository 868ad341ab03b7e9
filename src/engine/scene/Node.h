#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Originals and their copies, during one `Clone`.
using CloneMap = std::unordered_map<const Object*, Object*>;

enum class Inactive { Skip, Include };

/// What stays as it is when a node gets another parent.
enum class Keep { Local, World };

/// A named place in the scene, with a transform, components and children.
///
/// A destroyed node's references read as empty at once, but its memory lasts to the end of the frame, so code may
/// destroy the node that it is running on.
class Node final : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;

    /// An empty, active node under `parent`, or at the top of the scene.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    /// A copy of this subtree with the same names and local transform. Components take over their listed fields, with
    /// references into the subtree turned to the copies, and are created and enabled before this returns.
    Ref<Node> Clone(Node* parent = nullptr) const;
    /// At the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Spares this top-level node when another scene is loaded.
    void KeepAcrossScenes() { isKept = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// This node and all above it.
    bool IsActive() const { return activeInScene; }
    void SetActive(bool active);

    /// Chooses the cameras that see this node. One without a layer of its own has its parent's.
    int Layer() const;
    std::optional<int> OwnLayer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    // The tree. Searches give an empty reference when they find nothing.

    Ref<Node> Parent() const;
    /// The node becomes the last child. Without a parent it goes to the top of the scene.
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    /// Also true of the node itself.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(INT32_MAX); }

    /// Follows "A/B" from child to child, inactive ones included.
    Ref<Node> Find(std::string_view path) const;
    /// Like `Find`, but each name may lie anywhere below the one before; the nearest match wins.
    Ref<Node> FindBelow(std::string_view path, Inactive inactive = Inactive::Include) const;
    /// The node or component that `FindBelow` leads to. A missing one is a `Failure` that names it.
    template <class T = Node>
    Ref<T> Require(std::string_view path) const;

    // Components.

    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetOrAddComponent();
    /// On this node, else the nearest above.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// On this node or below, depth first. This node is searched even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }

    /// Calls `Receive` on each of this node's components.
    void Send(std::string_view message, std::string_view argument = {});

    // The transform. Angles are degrees. Only the one about z turns the picture; a node that faces away, by more than
    // a quarter turn about y, is mirrored.

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 local);
    Vector3 LocalRotation() const { return rotation; }
    void SetLocalRotation(Vector3 angles) { rotation = angles; }
    Vector3 LocalScale() const { return scale; }
    void SetLocalScale(Vector3 factors) { scale = factors; }
    void SetLocalScale(float factor) { scale = Vector3(factor); }
    /// No offset, no rotation, scale 1.
    void ResetLocal();

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 Rotation() const;
    void SetRotation(Vector3 angles);
    Vector3 WorldScale() const;

    Placement ToParent() const;
    Placement ToWorld() const;
    Vector3 LocalToWorld(Vector3 local) const { return ToWorld().Point(local); }
    Vector3 WorldToLocal(Vector3 world) const { return ToWorld().Inverse().Point(world); }

    // The rectangle. A node has one once its anchors, pivot or size are set. Anchors and pivot are shares of the
    // parent's and the own rectangle, from the lower left.

    bool HasRect() const { return hasRect; }
    /// In this node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    Vector2 Size() const;
    /// Sets the size itself, whatever the anchors span.
    void SetSize(Vector2 size);
    /// What the size exceeds the anchors' span by.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 offset) { position = {offset, position.z}; }
    void SetAnchoredPosition3D(Vector3 offset) { position = offset; }
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 share);
    /// Makes the rectangle cover its parent's.
    void Stretch();

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    std::unique_ptr<Node> CopyShape(CloneMap& clones) const;
    void CopyFields(const CloneMap& clones) const;
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    void Finish();
    void ExpireSubtree();
    Vector2 AnchorPoint() const;

    template <class T, class Visit>
    bool VisitComponents(Inactive inactive, Visit&& visit) const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    /// From the anchors when there is a rectangle, else from the parent's origin.
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1};
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta;
    std::optional<int> layer;

    bool hasRect = false;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isKept = false;
    bool isFinished = false;
};

template <class T>
Ref<T> Node::Require(std::string_view path) const {
    Ref<Node> node = FindBelow(path);
    if (!node) Fail("{} has no node {}", Path(), path);
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        Ref<T> component = node->GetComponent<T>();
        if (!component) Fail("{} has no {}", node->Path(), ReadableName(typeid(T)));
        return component;
    }
}

template <class T>
Ref<T> Node::AddComponent() {
    Component& component = Attach(std::make_unique<T>());
    component.Refresh();
    return static_cast<T&>(component);
}

template <class T>
Ref<T> Node::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetOrAddComponent() {
    const Ref<T> component = GetComponent<T>();
    return component ? component : AddComponent<T>();
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
    const Ref<T> component = GetComponent<T>();
    return component || !parent ? component : parent->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

template <class T>
Ref<T> Node::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found;
    VisitComponents<T>(inactive, [&](T& match) {
        found = match;
        return false;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    VisitComponents<T>(inactive, [&](T& match) {
        found.emplace_back(match);
        return true;
    });
    return found;
}

template <class T, class Visit>
bool Node::VisitComponents(Inactive inactive, Visit&& visit) const {
    for (const auto& component : components) {
        T* match = dynamic_cast<T*>(component.get());
        if (match && !visit(*match)) return false;
    }
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        if (!child->VisitComponents<T>(inactive, visit)) return false;
    }
    return true;
}

}  // namespace Engine
