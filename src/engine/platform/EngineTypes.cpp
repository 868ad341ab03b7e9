/*
 * Ties the engine's component classes to the names under which `ComponentTypes` knows them. The
 * `Runtime` constructor calls this before it first touches the scene.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/PathFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/PolygonCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// The name is a string of its own: renaming a class does not change it, and changing the string
// changes the registered name. A new engine component needs its line here and its header above.
// Each `Runtime` calls this, so `Add` meets the same names again when a process makes a second
// one.
void AddEngineTypes() {
    using ComponentTypes::Add;
    Add<BoxCollider>("BoxCollider");
    Add<SphereCollider>("SphereCollider");
    Add<PolygonCollider>("PolygonCollider");

    Add<Camera>("Camera");
    Add<SortGroup>("SortGroup");
    Add<SpriteRenderer>("SpriteRenderer");

    Add<Animator>("Animator");
    Add<Particles>("Particles");
    Add<PathFollower>("PathFollower");
    Add<AudioSource>("AudioSource");

    Add<Canvas>("Canvas");
    Add<CanvasGroup>("CanvasGroup");
    Add<ClipRect>("ClipRect");
    Add<Image>("Image");
    Add<Text>("Text");

    Add<Button>("Button");
    Add<Toggle>("Toggle");
    Add<ToggleGroup>("ToggleGroup");
    Add<Slider>("Slider");
    Add<InputField>("InputField");
    Add<ScrollView>("ScrollView");
    Add<RecyclingList>("RecyclingList");
    Add<KeyBinding>("KeyBinding");

    Add<RowLayout>("RowLayout");
    Add<ColumnLayout>("ColumnLayout");
    Add<GridLayout>("GridLayout");
    Add<SizeFitter>("SizeFitter");
}

}  // namespace Engine
