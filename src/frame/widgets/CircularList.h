#pragma once

#include "engine/Engine.h"

namespace MKBasic::UI {

/// Shows a long list or grid in a scroll view with a fixed set of cells. It knows neither the cells nor the data: it
/// tells its owner which cell must show which item, and where.
class CircularList final : public Component {
public:
    /// Items are numbered row by row, or column by column.
    enum class RankType { Horizontal, Vertical };

    /// Cell index, data index, and the cell's upper left corner in the container. Near the end of the list the data
    /// index may lie past the last item; the owner hides such a cell.
    using Render = Callback<int, int, Vector3>;

    void Fields(auto& field) {
        field("_cellSize", _cellSize);
        field("_rankType", _rankType);
        field("_container", _container);
    }

    /// Also hangs the container by its upper left corner.
    void InitData(int cellcountX, int cellcountY, Render onRender);
    /// The data now have `x` columns and `y` rows.
    void RefreshData(int x, int y);
    /// Without `force` only cells whose item changed are drawn, and only after a scroll of a quarter cell.
    void UpdateRender(bool force);

    void GoTo(int x, int y) { _container->SetAnchoredPosition(GetPos(x, y)); }
    Vector2 GetPos(int x, int y) const { return _cellSize * Vector2(x, y); }
    int DataIndex(int x, int y) const;
    int CellIndex(int x, int y) const { return y % cell_ycount * cell_xcount + x % cell_xcount; }

    Vector2 _cellSize;
    RankType _rankType = RankType::Horizontal;
    /// The scrolled content; by default this node.
    Ref<Node> _container;

private:
    static constexpr int NoItem = -1;

    void OnFrame() override { UpdateRender(false); }

    Render _onRender;
    int data_xcount = 0;
    int data_ycount = 0;
    int cell_xcount = 0;
    int cell_ycount = 0;
    /// The data index that each cell shows.
    std::vector<int> recordArr;
    Vector2 oldPos{std::numeric_limits<float>::lowest()};
};
ENUM_NAMES(CircularList::RankType, Horizontal, Vertical)

}  // namespace MKBasic::UI
