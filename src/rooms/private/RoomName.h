#pragma once

#include "engine/Engine.h"
#include "engine/ui/InputField.h"

/// The panel that asks for a new room's name.
class RoomName final : public Component {
public:
    void Fields(auto& field) {
        field("close", close);
        field("sure", sure);
        field("inputName", inputName);
    }

private:
    void OnCreate() override;
    void OnSure() const;

    Ref<Button> close;
    Ref<Button> sure;
    Ref<InputField> inputName;
};
