#pragma once

#include "engine/ui/Image.h"
#include "frame/numbers/NumFont.h"
#include "frame/numbers/UINumBase.h"

namespace MKBasic::UI {

/// A number in a fixed row of images. One that is too long loses its last digits.
class UINumber final : public UINumBase {
public:
    enum class AlignType { rihgt, left };

    void Fields(auto& field) {
        field("align", align);
        field("font", font);
        field("numbers", numbers);
        field("showZreo", showZreo);
    }

    AlignType align = AlignType::rihgt;
    Ref<NumFont> font;
    std::vector<Ref<Image>> numbers;
    /// Fills the images before the number with zeros.
    bool showZreo = false;

private:
    void SetNum(const std::vector<int>& digits) override;
};
ENUM_NAMES(UINumber::AlignType, rihgt, left)

}  // namespace MKBasic::UI
