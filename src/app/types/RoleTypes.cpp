/*
 * Registers the `EXName` player roles with their clone and aiming line under bare names. The
 * lockstep roles of the same class names carry "Kestova." instead, so a bare "Player20000" selects
 * the class registered here.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "localmatch/roles/AimLine.h"
#include "localmatch/roles/ClonedCode.h"
#include "localmatch/roles/Player10000.h"
#include "localmatch/roles/Player20000.h"
#include "localmatch/roles/Player30000.h"
#include "localmatch/roles/Player40000.h"
#include "localmatch/roles/Player50000.h"
#include "localmatch/roles/Player60000.h"

void AddRoleTypes() {
    using ComponentTypes::Add;
    Add<EXName::Player10000>("Player10000");
    Add<EXName::Player20000>("Player20000");
    Add<EXName::Player30000>("Player30000");
    Add<EXName::Player40000>("Player40000");
    Add<EXName::Player50000>("Player50000");
    Add<EXName::Player60000>("Player60000");
    Add<EXName::ClonedCode>("ClonedCode");
    Add<EXName::AimLine>("AimLine");
}
