/*
 * Registers the local network screen and its player data component.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/lan/UILan.h"

void AddLanTypes() {
    ComponentTypes::Add<UILan>("UILan");
    ComponentTypes::Add<UILanPlayerData>("UILanPlayerData");
}
