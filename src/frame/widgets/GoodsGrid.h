#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

namespace MKBasic::Common {

class GoodsGrid;

/// An item that can lie in a `GoodsGrid`. It decides what a click, a drag and a drop mean.
class IGoosForGrid : public Component {
public:
    virtual void SetPositionByGrid(Vector3 position) = 0;
    virtual void SetGoodsGrid(GoodsGrid& cell) = 0;
    virtual void OnGridClick(bool draging) = 0;
    virtual void OnBeginDrag(GoodsGrid& cell) = 0;
    /// `target` is the cell under the pointer, if there is one.
    virtual void OnEndDrag(GoodsGrid& cell, GoodsGrid* target) = 0;
};

/// One cell of an inventory. It holds at most one item, which the player can drag across a plane to another cell.
class GoodsGrid final : public Component, public PointerHandler {
public:
    /// Which of the cell's axes stands upright on the plane of dragging.
    enum class NormalType { Formard, Up, Right };

    void Fields(auto& field) {
        field("Drag", Drag);
        field("Id", Id);
        field("BagType", BagType);
        field("_normalType", _normalType);
        field("_centerOffest", _centerOffest);
    }

    Ref<IGoosForGrid> Goods() const { return _goods; }
    void SetGoods(Ref<IGoosForGrid> goods);

    // In the world.
    Vector3 CenterOffset() const { return InWorldAxes(_centerOffest); }
    Vector3 GetPos() const { return GetNode().Position() + CenterOffset(); }
    Vector3 Normal() const;
    /// The point of the plane that lies under the pointer.
    Vector3 GetTargrtPos(const PointerEvent& pointer) const;

    /// Whether both stand for one place of one container, or both are none.
    static bool AreEqual(const GoodsGrid* one, const GoodsGrid* other) {
        return one && other ? one->BagType == other->BagType && one->Id == other->Id : one == other;
    }

    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    /// Whether the item may be dragged out.
    bool Drag = true;
    int Id = 0;
    int BagType = 0;
    NormalType _normalType = NormalType::Formard;
    /// Where the item lies, in the cell's axes.
    Vector3 _centerOffest;

private:
    Vector3 InWorldAxes(Vector3 direction) const;

    Ref<IGoosForGrid> _goods;
    bool isPointerDragging = false;
};
ENUM_NAMES(GoodsGrid::NormalType, Formard, Up, Right)

}  // namespace MKBasic::Common
