#include "frame/widgets/GoodsGrid.h"

#include <glm/gtc/quaternion.hpp>

namespace MKBasic::Common {
namespace {

constexpr Vector3 RightAxis{1, 0, 0};
constexpr Vector3 UpAxis{0, 1, 0};
constexpr Vector3 ForwardAxis{0, 0, 1};

}  // namespace

void GoodsGrid::SetGoods(Ref<IGoosForGrid> goods) {
    if (std::exchange(_goods, goods) == goods || !goods) return;
    goods->SetPositionByGrid(GetPos());
    goods->SetGoodsGrid(*this);
}

Vector3 GoodsGrid::InWorldAxes(Vector3 direction) const {
    const Vector3 angles = GetNode().Rotation() * DegreesToRadians;
    return glm::angleAxis(angles.y, UpAxis) * glm::angleAxis(angles.x, RightAxis) *
           glm::angleAxis(angles.z, ForwardAxis) * direction;
}

Vector3 GoodsGrid::Normal() const {
    if (_normalType == NormalType::Formard) return InWorldAxes(ForwardAxis);
    return InWorldAxes(_normalType == NormalType::Up ? UpAxis : RightAxis);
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
}

}  // namespace MKBasic::Common
