#pragma once

// What nearly every game file needs of the engine. Widgets, the animator, particles, sound and the platform are
// included by the files that use them.

#include "engine/anim/Tween.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Failure.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

// The engine is the game's vocabulary, so game code uses its names unqualified.
using namespace Engine;
