#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace Engine {

/// Draws its subtree in tree order and lets pointers hit it.
///
/// A canvas with no other above it is a root: its rectangle covers the screen, and its units are world units, which
/// its camera is fitted to. A nested canvas with a `sortOrder` lifts its subtree out of the tree order, for drawing
/// and for hits; add one to raise a node, and destroy it to lower the node again.
class Canvas final : public Visual {
public:
    void Fields(auto& field) {
        field("sortOrder", sortOrder);
        field("camera", camera);
        field("reference", reference);
    }

    bool IsRoot() const;
    /// The point of `node`'s own space that lies under a screen point, for any node under a canvas.
    static Vector2 ScreenToLocal(const Node& node, Vector2 screen);
    static Vector2 LocalToScreen(const Node& node, Vector2 local);

    void Affect(Appearance& appearance, int treePosition) const override;

    std::optional<int> sortOrder;

    // For a root.
    /// Without one the canvas is drawn over everything.
    Ref<Camera> camera;
    /// The canvas matches its width on a narrower screen and its height on a wider one, so all of it is always there.
    Vector2 reference{1366, 768};

private:
    void OnEnable() override;
    void FitScreen();
    Placement ToScreen() const;
    static Placement NodeToScreen(const Node& node);
};

/// Fades, disables or lets pointers through a whole subtree. It fades sprites in the court too.
class CanvasGroup final : public Visual {
public:
    void Fields(auto& field) {
        field("alpha", alpha);
        field("interactable", interactable);
        field("blocksPointer", blocksPointer);
    }

    void Affect(Appearance& appearance, int treePosition) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Hides what lies outside its node's rectangle, from the eye and from pointers.
class ClipRect final : public Visual {
public:
    void Affect(Appearance& appearance, int treePosition) const override;
};

}  // namespace Engine
