#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

/// Sizes its node or places its children. Layouts are applied at the end of every frame, the innermost first.
class Layout : public Component {
public:
    /// Applies those on and below `node` now, for code that reads the result at once.
    static void ApplyBelow(Node& node);

    /// For the frame loop.
    static void ApplyAll();

protected:
    virtual void Apply() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places the active children, which keep their own sizes.
class GroupLayout : public Layout {
public:
    void Fields(auto& field) {
        field("spacing", spacing);
        field("padding", padding);
        field("align", align);
        field("hug", hug);
    }

    Vector2 spacing;
    Insets padding;
    Alignment align = Alignment::Center;
    /// Sizes the node to its children: a row's width, a column's or a grid's height.
    bool hug = false;

protected:
    /// Lays the children out in rows of that many.
    void PlaceInRows(size_t columns, int huggedAxis);
};

/// From left to right.
class RowLayout final : public GroupLayout {
    void Apply() override;
};

/// From top to bottom.
class ColumnLayout final : public GroupLayout {
    void Apply() override;
};

class GridLayout final : public GroupLayout {
public:
    void Fields(auto& field) {
        GroupLayout::Fields(field);
        field("columns", columns);
    }

    /// 0 for as many as fit.
    int columns = 0;

private:
    void Apply() override;
};

/// Sizes the node to the preferred size of a graphic, as a plate around a text.
class SizeFitter final : public Layout {
public:
    void Fields(auto& field) {
        field("source", source);
        field("width", fitsWidth);
        field("height", fitsHeight);
        field("padding", padding);
        field("maxWidth", maxWidth);
    }

    /// The node that has the graphic; by default this one.
    Ref<Node> source;
    bool fitsWidth = true;
    bool fitsHeight = true;
    /// Added to the size.
    Vector2 padding;
    /// Text wraps beyond it; 0 for none.
    float maxWidth = 0;

private:
    void Apply() override;
};

}  // namespace Engine
