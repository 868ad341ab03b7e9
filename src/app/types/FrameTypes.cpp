/*
 * Registers the general-purpose components: entry points, windows, widgets, motion helpers and
 * number displays. Their classes come from several namespaces and the global one, yet the strings
 * leave the namespace out. Two classes of the same short name would therefore need a longer
 * string, as the match types have.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/entry/LoadWindow.h"
#include "frame/entry/TNMain.h"
#include "frame/motion/GameTweenBase.h"
#include "frame/motion/HUDMgr.h"
#include "frame/motion/ParticleRealtime.h"
#include "frame/motion/PlayerSpectator2D.h"
#include "frame/motion/Spinners.h"
#include "frame/numbers/ProgressBar.h"
#include "frame/numbers/UINumGun.h"
#include "frame/numbers/UINumber.h"
#include "frame/numbers/UINumberX.h"
#include "frame/widgets/CircularList.h"
#include "frame/widgets/Empty4Raycast.h"
#include "frame/widgets/GoodsGrid.h"
#include "frame/widgets/ScalerAdaptive.h"
#include "frame/widgets/SizeToDragMode.h"
#include "frame/widgets/UIBTEffects.h"
#include "frame/widgets/UIBTScale.h"
#include "frame/widgets/UIEventListener.h"
#include "frame/widgets/UIImageAnomaly.h"
#include "frame/widgets/UIUnderline.h"
#include "frame/windows/UISimpleMsg.h"

void AddFrameTypes() {
    using ComponentTypes::Add;
    Add<Tonnel::Main::TNMain>("TNMain");
    Add<Tonnel::Main::LoadWindow>("LoadWindow");
    Add<Tonnel::Core::GameMainKestova>("GameMainKestova");
    // There is no include named after `UIBase`; its declaration arrives through another header of
    // the list.
    Add<MKBasic::UI::UIBase>("UIBase");
    Add<UISimpleMsg>("UISimpleMsg");

    Add<UIEventListener>("UIEventListener");
    Add<UIUnderline>("UIUnderline");
    Add<UIBTScale>("UIBTScale");
    Add<UIBTEffects>("UIBTEffects");
    Add<UIImageAnomaly>("UIImageAnomaly");
    Add<ScalerAdaptive>("ScalerAdaptive");
    Add<MKBasic::UI::Empty4Raycast>("Empty4Raycast");
    Add<MKBasic::UI::SizeToDragMode>("SizeToDragMode");
    Add<MKBasic::UI::CircularList>("CircularList");
    Add<MKBasic::Common::GoodsGrid>("GoodsGrid");

    Add<DoMove>("DoMove");
    Add<DoRotation>("DoRotation");
    Add<DoScale>("DoScale");
    // `Rotate`, `Rotation` and `DoRotation` are three separate classes with near-identical names,
    // so each string must stay beside its own class; a swap would still compile.
    Add<Rotate>("Rotate");
    Add<Rotation>("Rotation");
    Add<RoundAction>("RoundAction");
    Add<ParticleRealtime>("ParticleRealtime");
    Add<PlayerSpectator2D>("PlayerSpectator2D");
    Add<MKBasic::UI::HUDMgr>("HUDMgr");

    // `NumFont` has no include of its own name and depends on one of the other headers for its
    // declaration.
    Add<MKBasic::UI::NumFont>("NumFont");
    Add<MKBasic::UI::UINumber>("UINumber");
    Add<MKBasic::UI::UINumberX>("UINumberX");
    Add<MKBasic::UI::UINumGun>("UINumGun");
    Add<MKBasic::UI::ProgressBar>("ProgressBar");
}
