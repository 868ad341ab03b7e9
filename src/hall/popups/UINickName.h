#pragma once

#include "engine/ui/InputField.h"
#include "hall/popups/HallPopup.h"

namespace Kestova {

/// Renames the player, at most once a day.
class UINickName final : public HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("confirmButton", confirmButton);
        field("randomButton", randomButton);
        field("inputField", inputField);
    }

    /// The player has not been renamed today.
    static bool IsMeetChange();

private:
    static constexpr const char* UINickNameLastTime = "UINickNameLastTime";

    void OnStart() override;
    void OnDestroy() override;

    void DrawName();
    void Rename();
    /// The row of the language table that says what is wrong with it.
    static std::optional<int> FaultOf(const std::string& name);
    void OnRenamed(const std::string& name);

    Ref<Button> confirmButton, randomButton;
    Ref<InputField> inputField;
};

}  // namespace Kestova
