#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Sits beside a figure's animator and passes its clips' "AnimKey" events on.
class MiniAnimEventFind final : public Component {
public:
    static constexpr std::string_view Message = "AnimKey";

    void AnimKey(std::string_view key) { OnAnimKey(key); }
    void Receive(std::string_view message, std::string_view argument) override {
        if (message == Message) AnimKey(argument);
    }

    Event<std::string_view> OnAnimKey;
};

}  // namespace Kestova
