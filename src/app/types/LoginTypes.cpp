/*
 * Registers the login screen, its message and loading components and the version text, each under
 * its bare class name.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "net/login/GetVersionText.h"
#include "net/login/LoginMessage.h"
#include "net/login/UINetLoading.h"
#include "rooms/login/UILogin.h"

void AddLoginTypes() {
    using ComponentTypes::Add;
    Add<GetVersionText>("GetVersionText");
    Add<LoginMessage>("LoginMessage");
    Add<UILogin>("UILogin");
    Add<UINetLoading>("UINetLoading");
}
