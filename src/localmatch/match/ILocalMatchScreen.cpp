/*
 * Gets the open screen by dynamic_cast, as static_cast cannot descend from a virtual base.
 */
#include "localmatch/match/ILocalMatchScreen.h"

EXName::ILocalMatchScreen& EXName::ILocalMatchScreen::Current() {
    auto* screen = dynamic_cast<ILocalMatchScreen*>(IMatchScreen::Current());
    if (!screen) Fail("no screen of the local match is open");
    return *screen;
}
