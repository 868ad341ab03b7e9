#pragma once

#include "engine/Engine.h"

namespace Tonnel::Core {

/// The root of a game's scene. It files itself in the `DataCenter` and starts its game.
class GameMainC : public Component {
public:
    virtual std::string Key() const = 0;
    virtual void OnInte() {}
    virtual void OnClearData();

    /// Leaves this game for another.
    void GoTo(const std::string& name);

private:
    void OnCreate() override;
};

}  // namespace Tonnel::Core
