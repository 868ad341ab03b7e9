#pragma once

#include "engine/ui/Image.h"
#include "frame/numbers/NumFont.h"
#include "frame/numbers/UINumBase.h"

namespace MKBasic::UI {

/// A number of any length, in the images of its children. It adds children as it needs them.
class UINumberX final : public UINumBase {
public:
    /// Which part of the number lies on the node's origin.
    enum class AlignType { rihgt, center, left };

    void Fields(auto& field) {
        field("align", align);
        field("font", font);
        field("space", space);
    }

    AlignType align = AlignType::rihgt;
    Ref<NumFont> font;
    /// From the centre of one digit to the next.
    float space = 0;

private:
    void SetNum(const std::vector<int>& digits) override;
    void Init();
    Image& ImageAt(size_t place);

    std::vector<Ref<Image>> numbers;
    bool inited = false;
};
ENUM_NAMES(UINumberX::AlignType, rihgt, center, left)

}  // namespace MKBasic::UI
