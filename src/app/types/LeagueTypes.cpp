/*
 * Registers the league, grading and ranking components, the list items as well as the views that
 * go with them.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/league/SuperLeagueSceneText.h"
#include "hall/league/UIGameOverGrading.h"
#include "hall/league/UIGradingItem.h"
#include "hall/league/UIGradingView.h"
#include "hall/league/UIRank.h"
#include "hall/league/UISuperLeague.h"
#include "hall/league/UISuperLeagueRank.h"

void AddLeagueTypes() {
    using ComponentTypes::Add;
    Add<Kestova::SuperLeagueSceneText>("SuperLeagueSceneText");
    Add<Kestova::UIGameOverGrading>("UIGameOverGrading");
    Add<Kestova::UIGradingItem>("UIGradingItem");
    Add<Kestova::UIGradingView>("UIGradingView");
    Add<Kestova::UISuperLeague>("UISuperLeague");
    Add<Kestova::UISuperLeagueRank>("UISuperLeagueRank");
    // The two rank item classes, this one and `UIRankItem`, have no include named after them and
    // arrive through other headers of the list.
    Add<Kestova::UISuperLeagueRankItem>("UISuperLeagueRankItem");
    Add<UIRank>("UIRank");
    Add<UIRankItem>("UIRankItem");
}
