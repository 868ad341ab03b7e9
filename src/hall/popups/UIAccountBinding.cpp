/*
 * Checks both fields before the login client is asked to bind them. Offline play or an empty field
 * ends in a toast, and nothing is sent.
 */
#include "hall/popups/UIAccountBinding.h"

#include "engine/ui/InputField.h"
#include "frame/entry/TNMain.h"
#include "hall/HallTexts.h"
#include "hall/Toasts.h"
#include "net/login/NetCenter.h"

namespace Kestova {

void UIAccountBinding::OnButton(const std::string& name) {
    if (name != "Button") return;
    if (!Tonnel::Main::TNMain::isOnlineGame) return Toast(HallTexts::NeedsServer);
    // Both fields are looked up by node path under root, so these paths must follow the panel's
    // layout.
    const std::string& account = root->Require<InputField>("Center/InputField")->Value();
    const std::string& password = root->Require<InputField>("Center/InputField (1)")->Value();
    if (account.empty() || password.empty()) return Toast(HallTexts::AccountMissing);
    NetCenter::Instance().BindAccount(account, password);
}

}  // namespace Kestova
