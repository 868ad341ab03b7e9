/*
 * Files bodies by position in nested quarters, so that a contact pass need compare a body only
 * with those that Retrieve returns. GetIndex decides the quarter, and Insert, Retrieve and
 * RetrieveQt all descend by it through ChildFor. Moving bodies also have an entry in dic, shared
 * by all trees, which lets Move and Remove start at the right node.
 */
#include "localmatch/physics/Quadtree.h"

#include "game/fixed/Register.h"

namespace Register = MKFrameSync::Componet::Register;

namespace QTK::Physics {
namespace {

enum Quarter { UpperRight, UpperLeft, LowerLeft, LowerRight };

}  // namespace

void Quadtree::Insert(QTKObject& body) {
    if (Quadtree* child = ChildFor(body)) return child->Insert(body);
    objects.emplace_back(body);
    if (!body.IsStatic) dic()[&body] = this;
    // The body is already filed and recorded here, so HandDown can treat it like the others. A
    // fourth body starts the split.
    if (objects.size() <= MAX_OBJECTS || _level >= MAX_LEVELS) return;
    if (!HasChildren()) Split();
    HandDown();
}

void Quadtree::HandDown() {
    // References can have gone null since filing, and the loop below dereferences each one.
    std::erase(objects, nullptr);
    // Runs backwards, so that an erase shifts only entries already visited. The child's Insert
    // overwrites the body's record with its new node.
    for (size_t index = objects.size(); index-- > 0;) {
        if (Quadtree* child = ChildFor(*objects[index])) {
            child->Insert(*objects[index]);
            objects.erase(objects.begin() + index);
        }
    }
}

void Quadtree::Remove(const QTKObject& body) {
    // A static body has no record of its node, so it is searched for.
    Quadtree* recorded = RecordedNode(body);
    (recorded ? recorded : this)->RemoveHereOrBelow(body);
    dic().erase(&body);
}

bool Quadtree::RemoveHereOrBelow(const QTKObject& body) {
    if (Register::RemoveFirst(objects, body)) return true;
    return std::ranges::any_of(nodes, [&](const auto& child) { return child && child->RemoveHereOrBelow(body); });
}

bool Quadtree::Move(QTKObject& body) {
    Quadtree& target = RetrieveQt(body);
    Quadtree* recorded = RecordedNode(body);
    if (!recorded || recorded == &target) return false;
    // Must come before the Insert: Remove also erases the record, which would otherwise wipe out
    // the new one.
    recorded->Remove(body);
    target.Insert(body);
    return true;
}

void Quadtree::Clear() {
    // Records are dropped before the child nodes they point at are destroyed.
    for (const Ref<QTKObject>& body : objects) dic().erase(body.Get());
    objects.clear();
    for (std::unique_ptr<Quadtree>& child : nodes) {
        if (child) child->Clear();
        child.reset();
    }
}

void Quadtree::Split() {
    // Serves as both offset and extent: a node with half size 8 around 0 gets children with half
    // size 4, centred at 4 and -4.
    const Fix64Vector2 half = rect.halfSize / 2;
    const auto childAt = [&](FixedPoint x, FixedPoint y) {
        return std::make_unique<Quadtree>(_level + 1, Rectangle{rect.center + Fix64Vector2(x, y), half});
    };
    nodes[UpperRight] = childAt(half.X, half.Y);
    nodes[UpperLeft] = childAt(-half.X, half.Y);
    nodes[LowerLeft] = childAt(-half.X, -half.Y);
    nodes[LowerRight] = childAt(half.X, -half.Y);
}

void Quadtree::Retrieve(Bodies& result, const QTKObject& body) const {
    // A body that fits one quarter needs only that branch; one across a centre line has to ask all
    // four. Bodies filed at this node may reach into any quarter, so they are added in both cases.
    if (const Quadtree* own = ChildFor(body)) {
        own->Retrieve(result, body);
    } else if (HasChildren()) {
        for (const auto& child : nodes) child->Retrieve(result, body);
    }
    for (QTKObject* other : objects) {
        if (other && other != &body && other->IsCollisionAble) Register::AddOnce(result, *other);
    }
}

Quadtree& Quadtree::RetrieveQt(const QTKObject& body) {
    Quadtree* child = ChildFor(body);
    return child ? child->RetrieveQt(body) : *this;
}

int Quadtree::GetIndex(const QTKObject& body) const {
    const Fix64Vector2 min = body.GetPos() - body.GetHalfSize();
    const Fix64Vector2 max = body.GetPos() + body.GetHalfSize();
    // The comparisons are strict: with the centre at 0, a body at 3 with half size 2 starts at 1
    // and is upper, but with half size 3 it starts at 0 and stays in the parent.
    const bool upper = min.Y > rect.center.Y;
    if (!upper && max.Y >= rect.center.Y) return NoQuarter;
    if (max.X < rect.center.X) return upper ? UpperLeft : LowerLeft;
    if (min.X > rect.center.X) return upper ? UpperRight : LowerRight;
    return NoQuarter;
}

bool Quadtree::IsNull() const {
    return objects.empty() && std::ranges::all_of(nodes, [](const auto& child) { return !child || child->IsNull(); });
}

std::unordered_map<const QTKObject*, Ref<Quadtree>>& Quadtree::dic() {
    return PerRun<std::unordered_map<const QTKObject*, Ref<Quadtree>>>();
}

Quadtree* Quadtree::RecordedNode(const QTKObject& body) {
    const auto entry = dic().find(&body);
    return entry == dic().end() ? nullptr : entry->second.Get();
}

Quadtree* Quadtree::ChildFor(const QTKObject& body) const {
    const int index = GetIndex(body);
    return index == NoQuarter ? nullptr : nodes[index].get();
}

}  // namespace QTK::Physics
