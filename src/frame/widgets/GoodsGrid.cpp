/*
 * Keeps an item at its cell's centre and turns the pointer's clicks and drags on the cell into
 * calls on that item. During a drag the item follows the point where the pointer's ray meets a
 * plane through that centre, which tilts with the cell's rotation. What a click or drop means is
 * left to the item, and the held item changes only through SetGoods.
 */
#include "frame/widgets/GoodsGrid.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "frame/helpers/CommonTool.h"

namespace MKBasic::Common {
namespace {

constexpr Vector3 RightAxis{1, 0, 0};
constexpr Vector3 UpAxis{0, 1, 0};
constexpr Vector3 ForwardAxis{0, 0, 1};

}  // namespace

void GoodsGrid::SetGoods(Ref<IGoosForGrid> goods) {
    // The new value is stored before either test, so null empties the cell, and the item already
    // held is not moved again.
    if (std::exchange(_goods, goods) == goods || !goods) return;
    goods->SetPositionByGrid(GetPos());
    goods->SetGoodsGrid(*this);
}

Vector3 GoodsGrid::InWorldAxes(Vector3 direction) const {
    const Vector3 angles = GetNode().Rotation() * DegreesToRadians;
    // The rightmost factor acts first: the direction turns about z, then x, then y.
    return glm::angleAxis(angles.y, UpAxis) * glm::angleAxis(angles.x, RightAxis) *
           glm::angleAxis(angles.z, ForwardAxis) * direction;
}

Vector3 GoodsGrid::Normal() const {
    if (_normalType == NormalType::Formard) return InWorldAxes(ForwardAxis);
    return InWorldAxes(_normalType == NormalType::Up ? UpAxis : RightAxis);
}

// Pointers hit only the interface, and its camera looks straight along z.
Vector3 GoodsGrid::GetTargrtPos(const PointerEvent& pointer) const {
    const Vector3 eye = Camera::Main()->ScreenToWorld({pointer.position, 0});
    return CommonTool::PointOfLineAndPlane(eye, ForwardAxis, Normal(), GetPos());
}

bool GoodsGrid::Wants(PointerAction action) const {
    return action == PointerAction::Click || action == PointerAction::BeginDrag || action == PointerAction::Drag ||
           action == PointerAction::EndDrag;
}

void GoodsGrid::OnPointer(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::Click) {
        if (_goods) _goods->OnGridClick(isPointerDragging && Drag);
        return;
    }
    isPointerDragging = action != PointerAction::EndDrag;
    if (!Drag || !_goods) return;

    if (action == PointerAction::EndDrag) {
        return _goods->OnEndDrag(*this, event.under ? event.under->GetComponent<GoodsGrid>().Get() : nullptr);
    }
    if (action == PointerAction::BeginDrag) _goods->OnBeginDrag(*this);
    // Asked again because OnBeginDrag may have emptied the cell.
    if (_goods) _goods->SetPositionByGrid(GetTargrtPos(event));
}

}  // namespace MKBasic::Common
