#pragma once

#include "hall/popups/HallPopup.h"

namespace Kestova {

/// Gives a visitor's profile an account and a password. The login client shows the server's answer.
class UIAccountBinding final : public HallPopup {
private:
    void OnButton(const std::string& name) override;
};

}  // namespace Kestova
