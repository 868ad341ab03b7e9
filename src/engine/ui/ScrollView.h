#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// Moves `content` within this node's rectangle by drag and wheel, with momentum and springy ends. Give the node a
/// `ClipRect`, and a graphic to catch the pointer.
class ScrollView final : public Component, public PointerHandler {
public:
    void Fields(auto& field) {
        field("content", content);
        field("horizontal", horizontal);
        field("vertical", vertical);
    }

    /// 0 at the left and the bottom, 1 at the right and the top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 share);
    void StopMoving();

    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Event<> onScroll;
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;

private:
    void OnLateFrame() override;

    /// The content's positions that leave no gap in the view. Content that is too small rests at the upper left.
    Rect Limits() const;
    void MoveTo(Vector2 position);

    Vector2 velocity;
    Vector2 lastPosition;
    /// From the pointer to the content's position, while it is dragged.
    std::optional<Vector2> grip;
};

/// Shows any number of items in a `ScrollView` on the same node, with only as many cells as can be seen.
class RecyclingList final : public Component {
public:
    void Fields(auto& field) {
        field("cell", cell);
        field("across", across);
        field("spacing", spacing);
        field("padding", padding);
    }

    /// `bind` draws an item into a cell, now and whenever the item comes into view. A cell is named after its template
    /// node and its item: "Row0", "Row1".
    void Show(int count, Callback<Node&, int> bind);
    int Count() const { return itemCount; }
    /// Binds the visible cells again.
    void Refresh();
    void ScrollTo(int item);
    /// Empty for an item that is out of view.
    Ref<Node> CellOf(int item) const;

    /// An inactive node under the content that cells are cloned from.
    Ref<Node> cell;
    /// Cells side by side across the direction of scrolling; 0 for as many as fit.
    int across = 1;
    Vector2 spacing;
    Insets padding;

private:
    struct Cell {
        Ref<Node> node;
        int item = -1;
    };

    void OnEndOfFrame() override { Arrange(); }

    void Arrange();
    void Place(Cell& slot, int item);
    int Across() const;
    Vector2 Pitch() const { return cell->Size() + spacing; }
    ScrollView& View() const { return *GetNode().GetComponent<ScrollView>(); }
    /// The axis of scrolling.
    int Axis() const { return View().vertical ? 1 : 0; }

    std::vector<Cell> cells;
    Callback<Node&, int> bindCell;
    int itemCount = 0;
};

}  // namespace Engine
