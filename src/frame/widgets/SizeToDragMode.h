#pragma once

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"

namespace MKBasic::UI {

/// On a scroll view's content: lets the view scroll only along the axes on which the content does not fit.
class SizeToDragMode final : public Component {
public:
    void Fields(auto& field) { field("scrollRect", scrollRect); }

    /// Looks upwards for a view if it has none. The axes are set when it finds one, and with `isSet` in any case.
    void Init(bool isSet);
    void OpenControl(bool isSet = false) { Init(isSet); }

    Ref<ScrollView> scrollRect;

private:
    void OnStart() override { Init(false); }
    void OnEndOfFrame() override;
    void ChooseAxes();

    std::optional<Vector2> lastSize;
};

}  // namespace MKBasic::UI
