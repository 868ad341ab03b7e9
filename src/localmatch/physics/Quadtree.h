#pragma once

#include <array>

#include "localmatch/physics/QTKObject.h"

namespace QTK::Physics {

using Bodies = std::vector<Ref<QTKObject>>;

struct Rectangle {
    Fix64Vector2 center;
    Fix64Vector2 halfSize;
};

/// One node of the tree that narrows down which bodies can touch. A body is filed in the deepest node that wholly
/// contains its bounds. Nodes split as they fill, and only `Clear` merges them again.
class Quadtree final : public Object {
public:
    /// Counter-clockwise from the upper right: all four, or none.
    using Children = std::array<std::unique_ptr<Quadtree>, 4>;

    static constexpr int NoQuarter = -1;
    /// A node with more bodies than this splits, unless it is at `MAX_LEVELS`.
    static constexpr size_t MAX_OBJECTS = 3;
    static constexpr int MAX_LEVELS = 5;

    Quadtree(int level, Rectangle bounds) : _level(level), rect(bounds) {}

    void Insert(QTKObject& body);
    /// Does nothing for a body that is not filed.
    void Remove(const QTKObject& body);
    /// Files the body anew after it has moved; true when it changed node. Static bodies stay where they were filed.
    bool Move(QTKObject& body);
    void Clear();
    void Split();

    /// Adds the other collidable bodies that this one may touch.
    void Retrieve(Bodies& result, const QTKObject& body) const;
    /// The deepest existing node that the body fits.
    Quadtree& RetrieveQt(const QTKObject& body);
    /// The quarter that wholly contains the body. One that touches a centre line is in none.
    int GetIndex(const QTKObject& body) const;

    /// No body here or below.
    bool IsNull() const;
    const Children& GetNodes() const { return nodes; }
    const Rectangle& GetCenter() const { return rect; }

private:
    /// The node of every filed body that is not static, in whichever tree.
    static std::unordered_map<const QTKObject*, Ref<Quadtree>>& dic();
    static Quadtree* RecordedNode(const QTKObject& body);

    bool HasChildren() const { return nodes[0] != nullptr; }
    Quadtree* ChildFor(const QTKObject& body) const;
    void HandDown();
    bool RemoveHereOrBelow(const QTKObject& body);

    int _level;
    Rectangle rect;
    Children nodes;
    Bodies objects;
};

}  // namespace QTK::Physics
