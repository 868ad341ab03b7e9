/*
 * Registers a single component type, `GameLanguageLibrary`, under its name without namespace.
 */
#include "app/GameTypes.h"
#include "data/GameLanguageLibrary.h"
#include "engine/scene/ComponentTypes.h"

void AddDataTypes() {
    ComponentTypes::Add<Kestova::GameLanguageLibrary>("GameLanguageLibrary");
}
