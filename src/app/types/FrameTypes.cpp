#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/entry/LoadWindow.h"
#include "frame/entry/TNMain.h"
#include "frame/widgets/UIEventListener.h"
#include "frame/windows/UISimpleMsg.h"

void AddFrameTypes() {
    using ComponentTypes::Add;
    Add<Tonnel::Main::TNMain>("TNMain");
    Add<Tonnel::Main::LoadWindow>("LoadWindow");
    Add<Tonnel::Core::GameMainKestova>("GameMainKestova");
    Add<MKBasic::UI::UIBase>("UIBase");
    Add<UISimpleMsg>("UISimpleMsg");
    Add<UIEventListener>("UIEventListener");
}
