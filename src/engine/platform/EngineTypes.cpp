#include "engine/platform/Runtime.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {

void AddEngineTypes() {}

}  // namespace Engine
