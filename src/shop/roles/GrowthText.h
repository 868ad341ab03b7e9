#pragma once

#include "shop/store/ShopTexts.h"

/// What the roles and skills windows say beyond what the shop does, as rows of the language table.
namespace Kestova::GrowthText {

using namespace ShopTexts;

enum : int {
    AlreadyInUse = 5200,

    AutoIsRunning = 5210,
    LevelIsFull,
    GoodsShort,
    AutoOff,
    AutoOn,
    AutoRanOut,
    AutoReachedTop,
    NotInTutorial,
    TopOfTheBar,

    NeedsShort = 5220,
    OpensAtGrade,
    AskFirstRoll,
    AskRollAgain,
    NoTalentLeft,
    TalentGrade,
    GradeStep,

    SlotsAreFull = 5230,
    RoleNotOwned,
    Unequip,
    Equip,
    NotOwned,
    SkillNotOwned,
    FragmentsHeld,
    Upgrade,
    FragmentsShort,
};

}  // namespace Kestova::GrowthText
