/*
 * Registers the development tools and demos as components by string name. The names leave out
 * namespaces, so `MKBasic::AD::ADDemo` is known as "ADDemo".
 */
#include "app/GameTypes.h"
#include "devtools/GameRoomTest.h"
#include "devtools/GameWG.h"
#include "devtools/demos/DrawRectangle.h"
#include "devtools/demos/Probes.h"
#include "devtools/demos/ReadText.h"
#include "devtools/demos/ServiceDemos.h"
#include "devtools/demos/TestAttack.h"
#include "devtools/fsm/FSMDemo.h"
#include "engine/scene/ComponentTypes.h"

void AddDevToolTypes() {
    using ComponentTypes::Add;
    Add<Kestova::GameWG>("GameWG");
    Add<OnlineGameViewTest>("OnlineGameViewTest");
    Add<UIADText>("UIADText");
    Add<MKBasic::AD::ADDemo>("ADDemo");
    Add<Demo>("Demo");
    Add<MKBasic::FSM::StateUpdate>("StateUpdate");
    Add<FSMDemo>("FSMDemo");
    Add<DrawRectangle>("DrawRectangle");
    Add<ReadText>("ReadText");
    // No include here is named after this class or several of its neighbours; one of the devtools
    // headers brings it in, so an include that seems unused may be needed.
    Add<HAHA>("HAHA");
    Add<NewBehaviourScript>("NewBehaviourScript");
    Add<TestAttack>("TestAttack");
    Add<Tests>("Tests");
    Add<GameGlobeObject>("GameGlobeObject");
}
