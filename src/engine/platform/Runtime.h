#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class SettingsStore;

struct RuntimeOptions {
    /// Empty for a run that keeps nothing.
    std::filesystem::path dataFolder;
    /// Without one, chance differs from run to run.
    std::optional<int32_t> seed;
    Vector2 screenSize{1366, 768};
    /// Off in tests and tools, which must leave the user's keyring alone.
    bool usesKeyring = false;
};

/// One run of the engine: all of it but drawing and sound output. A host (the desktop's window, the driver, a test)
/// makes one, feeds it input and steps it.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    /// Tells the scene to quit, tears it down and saves.
    ~Runtime();

    /// One frame that took this long.
    void Step(double realSeconds);
    void Pause(bool paused);

private:
    std::unique_ptr<SettingsStore> settings;
};

/// Names the engine's own components in `ComponentTypes`.
void AddEngineTypes();

}  // namespace Engine
