/*
 * Finds the open screen by a runtime cast, so one of another kind fails like none at all.
 */
#include "lockstep/match/INetMatchScreen.h"

#include "engine/Engine.h"

Kestova::INetMatchScreen& Kestova::INetMatchScreen::Current() {
    auto* screen = dynamic_cast<INetMatchScreen*>(IMatchScreen::Current());
    if (!screen) Fail("no screen of the networked match is open");
    return *screen;
}
