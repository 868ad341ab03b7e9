/*
 * Registers the reward components: gold, purse, box, sign-in, tasks and upgrade. `UITaskBox` and
 * `UITaskItem` have no include named after them and come in through another header.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "hall/rewards/FlyGold.h"
#include "hall/rewards/Purse.h"
#include "hall/rewards/UIMysticalBox.h"
#include "hall/rewards/UISignView.h"
#include "hall/rewards/UITask.h"
#include "hall/rewards/UIUpGrade.h"

void AddRewardTypes() {
    using ComponentTypes::Add;
    Add<FlyGold>("FlyGold");
    Add<Kestova::Purse>("Purse");
    Add<UIMysticalBox>("UIMysticalBox");
    Add<UISignView>("UISignView");
    Add<UITask>("UITask");
    Add<UITaskBox>("UITaskBox");
    Add<UITaskItem>("UITaskItem");
    Add<UIUpGrade>("UIUpGrade");
}
