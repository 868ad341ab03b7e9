#include "engine/render/DrawList.h"

#include "engine/core/Failure.h"
#include "engine/render/Arrival.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace Engine {

void DrawList::Build() {
    background = Black;
    for (const Camera* camera : Camera::Enabled()) background = camera->background.value_or(background);

    polygons.clear();
    vertices.clear();
    stage.Collect();
    for (const Stage::Item& item : stage.Items()) {
        // A window that waits to be shown has the pictures of its entrance loaded, which may begin unseen.
        const bool isSeen = item.appearance.alpha > 0 && item.drawable->color.a > 0;
        if (!isSeen && !item.appearance.isArriving) continue;
        Painter painter(*this, item);
        Guarded([&] { item.drawable->Draw(painter); });
    }
    keepsLastPicture = Arrival::KeepsLastPicture();
    if (keepsLastPicture) {
        for (Polygon& polygon : polygons) polygon.isArriving = true;
    }
}

}  // namespace Engine
