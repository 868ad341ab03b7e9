#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/league/SuperLeagueSceneText.h"
#include "hall/league/UIGradingItem.h"
#include "hall/league/UIGradingView.h"
#include "hall/league/UISuperLeague.h"

void AddLeagueTypes() {
    using ComponentTypes::Add;
    Add<Kestova::SuperLeagueSceneText>("SuperLeagueSceneText");
    Add<Kestova::UIGradingItem>("UIGradingItem");
    Add<Kestova::UIGradingView>("UIGradingView");
    Add<Kestova::UISuperLeague>("UISuperLeague");
}
