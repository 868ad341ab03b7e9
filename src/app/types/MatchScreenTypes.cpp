/*
 * Registers the matching, match, settlement and effect components by string name. Just one name is
 * qualified, "EXName.UIGame", since AddNetMatchTypes registers another `UIGame` from `Kestova`.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "game/view/EffectUltimateText.h"
#include "game/view/UIAttackEffects.h"
#include "game/view/UIWite.h"
#include "hall/UIMatching.h"
#include "matchui/UIGame.h"
#include "matchui/effects/UIExpression.h"
#include "matchui/settle/UIGameSettleView.h"
#include "matchui/widgets/UIGameSkillExplain.h"
#include "matchui/widgets/UISpecialScreen.h"

void AddMatchScreenTypes() {
    using ComponentTypes::Add;
    Add<EXName::UIMatching>("UIMatching");
    Add<EXName::UIGame>("EXName.UIGame");
    Add<Kestova::UIGameSettleView>("UIGameSettleView");

    // `UIEffect`, like `UIUltimateAnim` and `ExpItem` below, is declared in a header that bears
    // another class's name.
    Add<Kestova::UIEffect>("UIEffect");
    Add<UIGameSkillExplain>("UIGameSkillExplain");
    Add<UISpecialScreen>("UISpecialScreen");

    Add<Kestova::UIAttackEffects>("UIAttackEffects");
    Add<Kestova::UIUltimateAnim>("UIUltimateAnim");
    Add<Kestova::EffectUltimateText>("EffectUltimateText");
    Add<Kestova::UIWite>("UIWite");
    Add<UIExpression>("UIExpression");
    Add<ExpItem>("ExpItem");
}
