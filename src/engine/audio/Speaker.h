#pragma once

#include <memory>

namespace Engine {

/// Makes the run's voices heard. Without a sound device it is silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame.
    void Update();

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer;
};

}  // namespace Engine
