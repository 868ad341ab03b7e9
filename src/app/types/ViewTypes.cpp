/*
 * Registers visual components such as shadows, backdrops, hall animation and ball rotation under
 * their class names.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/view/GameShadows.h"
#include "game/view/PlayerHallAnim.h"
#include "game/view/RoleShadow.h"
#include "game/view/SiteUltimateBG.h"
#include "game/view/SkillBackdrop20000.h"
#include "game/view/U2DBallRotation.h"

void AddViewTypes() {
    using ComponentTypes::Add;
    // The class and its string begin with "Ex", although the header is plain `GameShadows.h`.
    Add<EXName::ExGameShadows>("ExGameShadows");
    Add<PlayerHallAnim>("PlayerHallAnim");
    Add<RoleShadow>("RoleShadow");
    Add<SiteUltimateBG>("SiteUltimateBG");
    Add<SkillBackdrop20000>("SkillBackdrop20000");
    Add<U2DBallRotation>("U2DBallRotation");
}
