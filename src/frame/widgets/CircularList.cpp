/*
 * Works out from the scroll position which items are in view and has the owner draw them in a
 * small set of reused cells. InitData must come first, as it sets the container and the cell
 * counts; RefreshData then gives the data's size and forces a draw. After that the frame hook
 * follows the scroll, and a record of each cell's item avoids needless draws.
 */
#include "frame/widgets/CircularList.h"

namespace MKBasic::UI {
namespace {

constexpr Vector2 TopLeft{0, 1};
/// In cells.
constexpr float LeastScroll = 0.25f;

int FirstVisible(float scrolled, float cellSize, int dataCount, int cellCount) {
    if (cellSize <= 0) return 0;
    // Ten rows in four cells can start at row 6 at most; fewer rows than cells start at 0.
    const auto last = static_cast<float>(std::max(0, dataCount - cellCount));
    return static_cast<int>(Clamp(scrolled / cellSize, 0, last));
}

}  // namespace

void CircularList::InitData(int cellcountX, int cellcountY, Render onRender) {
    _onRender = std::move(onRender);
    if (!_container) _container = GetNode();
    Node& container = *_container;
    // Makes up for the pivot change below, so the container stays in place. For a centred pivot
    // and a size of 200 by 100 it moves by -100 and 50.
    container.SetAnchoredPosition(container.AnchoredPosition() + container.Size() * (TopLeft - container.Pivot()));
    container.SetPivot(TopLeft);
    container.SetAnchors(TopLeft, TopLeft);

    cell_xcount = cellcountX;
    cell_ycount = cellcountY;
    recordArr.assign(static_cast<size_t>(cellcountX) * cellcountY, NoItem);
}

void CircularList::RefreshData(int x, int y) {
    _container->SetSizeDelta(GetPos(x, y));
    data_xcount = x;
    data_ycount = y;
    UpdateRender(true);
}

void CircularList::UpdateRender(bool force) {
    if (!_container || recordArr.empty()) return;
    const Vector2 position = _container->AnchoredPosition();
    const Vector2 moved = glm::abs(position - oldPos);
    if (!force && moved.x < _cellSize.x * LeastScroll && moved.y < _cellSize.y * LeastScroll) return;
    oldPos = position;

    // The signs differ because the content moves left to show later columns but up to show later
    // rows.
    const int firstX = FirstVisible(-position.x, _cellSize.x, data_xcount, cell_xcount);
    const int firstY = FirstVisible(position.y, _cellSize.y, data_ycount, cell_ycount);
    for (int x = firstX; x < firstX + cell_xcount; ++x) {
        for (int y = firstY; y < firstY + cell_ycount; ++y) {
            // Cells go by remainder: with five across, columns 3 to 7 use cells 3, 4, 0, 1, 2. A
            // scroll by one column thus changes one cell in each row.
            const int cell = CellIndex(x, y);
            const int item = DataIndex(x, y);
            // The exchange stands first so that the record is updated on a forced draw too.
            if (std::exchange(recordArr[cell], item) != item || force) _onRender(cell, item, {GetPos(x, -y), 0});
        }
    }
}

int CircularList::DataIndex(int x, int y) const {
    switch (_rankType) {
        case RankType::Horizontal: return data_xcount * y + x;
        case RankType::Vertical: return data_ycount * x + y;
    }
    return NoItem;
}

}  // namespace MKBasic::UI
