#include "app/GameTypes.h"
#include "devtools/GameWG.h"
#include "devtools/demos/DrawRectangle.h"
#include "devtools/demos/Probes.h"
#include "devtools/demos/ReadText.h"
#include "devtools/demos/ServiceDemos.h"
#include "devtools/fsm/FSMDemo.h"
#include "engine/scene/ComponentTypes.h"

void AddDevToolTypes() {
    using ComponentTypes::Add;
    Add<Kestova::GameWG>("GameWG");
    Add<UIADText>("UIADText");
    Add<MKBasic::AD::ADDemo>("ADDemo");
    Add<Demo>("Demo");
    Add<MKBasic::FSM::StateUpdate>("StateUpdate");
    Add<FSMDemo>("FSMDemo");
    Add<DrawRectangle>("DrawRectangle");
    Add<ReadText>("ReadText");
    Add<HAHA>("HAHA");
    Add<NewBehaviourScript>("NewBehaviourScript");
    Add<Tests>("Tests");
    Add<GameGlobeObject>("GameGlobeObject");
}
