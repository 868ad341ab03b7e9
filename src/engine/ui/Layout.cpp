/*
 * Sizes nodes and places their children, working from the inside out so that a parent measures
 * children that are already settled. Enabled layouts stand in one shared list, deepest first,
 * which ApplyAll walks; ApplyBelow walks the tree itself instead. Row, column and grid share
 * PlaceInRows and differ in how many children go into a row. Children that are not active take no
 * room.
 */
#include "engine/ui/Layout.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

struct EnabledLayouts {
    std::vector<Layout*> innermostFirst;
};

int DepthOf(const Layout* layout) {
    int depth = 0;
    for (Ref<Node> node = layout->GetNode(); node; node = node->Parent()) ++depth;
    return depth;
}

std::vector<Node*> ShownChildren(const Node& node) {
    std::vector<Node*> shown;
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf()) shown.push_back(child.get());
    }
    return shown;
}

struct Row {
    std::vector<Node*> members;
    Vector2 size;
};

std::vector<Row> MakeRows(const Node& node, size_t columns, float spacing) {
    std::vector<Row> rows;
    for (Node* child : ShownChildren(node)) {
        // A row starts at minus one spacing, which cancels the spacing added with its first
        // member: widths 50 and 30 with spacing 10 give -10 + 60 + 40 = 90.
        if (rows.empty() || rows.back().members.size() == columns) rows.push_back({{}, {-spacing, 0}});
        Row& row = rows.back();
        row.members.push_back(child);
        row.size = {row.size.x + spacing + child->Size().x, std::max(row.size.y, child->Size().y)};
    }
    return rows;
}

}  // namespace

void Layout::OnEnable() {
    std::vector<Layout*>& layouts = PerRun<EnabledLayouts>().innermostFirst;
    // The greater depth comes first; among equals the newcomer goes last.
    layouts.insert(std::ranges::upper_bound(layouts, DepthOf(this), std::greater(), DepthOf), this);
}

void Layout::OnDisable() {
    std::erase(PerRun<EnabledLayouts>().innermostFirst, this);
}

void Layout::ApplyAll() {
    for (Layout* layout : PerRun<EnabledLayouts>().innermostFirst) Guarded([&] { layout->Apply(); });
}

void Layout::ApplyBelow(Node& node) {
    for (Node* child : ShownChildren(node)) ApplyBelow(*child);
    for (const Ref<Layout>& layout : node.GetComponents<Layout>()) layout->Apply();
}

void GroupLayout::PlaceInRows(size_t columns, int huggedAxis) {
    Node& node = GetNode();
    const std::vector<Row> rows = MakeRows(node, columns, spacing.x);
    Vector2 block(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};

    const Vector2 low(padding.left, padding.bottom), high(padding.right, padding.top);
    // Hugging has to come before LocalRect is read below, so that the children are aligned within
    // the new size.
    if (hug) {
        Vector2 size = node.Size();
        size[huggedAxis] = (block + low + high)[huggedAxis];
        node.SetSize(size);
    }
    const Vector2 share = ShareOf(align);
    const Vector2 anchor = Rect{node.LocalRect().min + low, node.LocalRect().max - high}.At(share);
    float top = anchor.y + block.y * (1 - share.y);
    for (const Row& row : rows) {
        // A grid's short last row stays under the first columns.
        float left = anchor.x - (columns == 1 ? row.size.x : block.x) * share.x;
        for (Node* member : row.members) {
            const Rect rect = member->LocalRect();
            // The y axis points up, so rows hang down from `top`. A member lower than its row is
            // shifted by the vertical share of the difference; subtracting rect.min then turns its
            // lower left corner into the position of its origin.
            const Vector2 corner(left, top - row.size.y + (row.size.y - rect.Height()) * share.y);
            member->SetLocalPosition({corner - rect.min, member->LocalPosition().z});
            left += rect.Width() + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

void RowLayout::Apply() {
    // No row ever fills up, so all children stand in one.
    PlaceInRows(SIZE_MAX, 0);
}

void ColumnLayout::Apply() {
    PlaceInRows(1, 1);
}

void GridLayout::Apply() {
    const std::vector<Node*> cells = ShownChildren(GetNode());
    const float pitch = cells.empty() ? 0 : cells.front()->Size().x + spacing.x;
    // Cells need one spacing less than their number of pitches, so one is added to the room: a
    // width of 230 without padding holds (230 + 10) / 60 = 4 cells of 50 with spacing 10.
    const float room = GetNode().Size().x - padding.left - padding.right + spacing.x;
    PlaceInRows(columns > 0 ? columns : pitch > 0 ? std::max(1, static_cast<int>(room / pitch)) : 1, 1);
}

void SizeFitter::Apply() {
    Node& node = GetNode();
    const Ref<Graphic> graphic = (source ? *source : node).GetComponent<Graphic>();
    // A fixed width gives up the padding before the graphic is measured, whereas maxWidth bounds
    // the graphic alone, and the node may be wider by the padding.
    const float width = fitsWidth ? maxWidth : node.Size().x - padding.x;
    const Vector2 wanted = graphic->PreferredSize(width) + padding;
    node.SetSize({fitsWidth ? wanted.x : node.Size().x, fitsHeight ? wanted.y : node.Size().y});
}

}  // namespace Engine
