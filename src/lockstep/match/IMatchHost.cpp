/*
 * Routes a departure through the current host, or straight to `Lockstep` without one.
 */
#include "lockstep/match/IMatchHost.h"

#include "lockstep/match/Lockstep.h"

void Kestova::IMatchHost::LeaveCurrent(bool isForce) {
    if (current) return current->ExitGame(isForce);
    Lockstep::Instance().Leave();
}
