/*
 * Reads a game's settings record from its asset and turns the orientation into the host's number:
 * Portrait gives 1, Landscape 3 and any other value 0.
 */
#include "frame/entry/GameSetting.h"

#include "engine/assets/FieldReader.h"

namespace Tonnel::Core {

std::shared_ptr<GameSetting> GameSetting::Read(const std::string& path) {
    return ReadRecord<GameSetting>(path);
}

int GameSetting::GetScreenOrientation() const {
    using enum ScreenOrientationEx;
    return ScreenOrientation == Portrait || ScreenOrientation == Landscape ? static_cast<int>(ScreenOrientation) : 0;
}

}  // namespace Tonnel::Core
