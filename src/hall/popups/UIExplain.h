#pragma once

#include "engine/ui/Text.h"
#include "hall/popups/HallPopup.h"

namespace Kestova {

/// A few lines of explanation under a title, over any window. The panel grows with its text.
class UIExplain final : public HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("Text", Text);
        field("titleText", titleText);
    }

    /// Opens the window on a row of the language table, with its colours, under the usual title.
    static Ref<UIExplain> Show(int row);

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::WarningUI; }

    /// A backslash and an n in the text break the line.
    void SetDate(std::string_view explain, const std::string& title);

private:
    Ref<Engine::Text> Text;
    Ref<Engine::Text> titleText;
};

}  // namespace Kestova
