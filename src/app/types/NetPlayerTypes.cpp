/*
 * Registers the lockstep players, their spectator and their area tool, with "Kestova." in front of
 * each name. AddRoleTypes uses the bare names "Player20000" to "Player60000" for the `EXName`
 * classes, so dropping the prefix here would make those names collide.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "lockstep/player/PlayerSpectator.h"
#include "lockstep/player/UIAreaDetectionTool.h"
#include "lockstep/player/roles/Player20000.h"
#include "lockstep/player/roles/Player30000.h"
#include "lockstep/player/roles/Player40000.h"
#include "lockstep/player/roles/Player50000.h"
#include "lockstep/player/roles/Player60000.h"
#include "lockstep/player/roles/PlayerCow.h"

void AddNetPlayerTypes() {
    using ComponentTypes::Add;
    Add<Kestova::KestoPlayer>("Kestova.KestoPlayer");
    Add<Kestova::Player20000>("Kestova.Player20000");
    Add<Kestova::Player30000>("Kestova.Player30000");
    Add<Kestova::Player40000>("Kestova.Player40000");
    Add<Kestova::Player50000>("Kestova.Player50000");
    Add<Kestova::Player60000>("Kestova.Player60000");
    Add<Kestova::PlayerCow>("Kestova.PlayerCow");
    Add<Kestova::PlayerSpectator>("Kestova.PlayerSpectator");
    // The bare name "UIAreaDetectionTool" belongs to the `EXName` class in AddBallTypes.
    Add<Kestova::UIAreaDetectionTool>("Kestova.UIAreaDetectionTool");
}
