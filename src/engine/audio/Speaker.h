#pragma once

#include <memory>
#include <optional>

namespace Engine {

/// Makes the run's voices heard. Without a sound device it is silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame.
    void Update();
    /// The channels that are taken, by sounds that play or fade out. None without a sound device.
    std::optional<int> ChannelsTaken() const;

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer;
};

}  // namespace Engine
