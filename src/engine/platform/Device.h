#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

/// What the game asks of the machine that it runs on.
namespace Engine::Device {

/// 32 random hexadecimal digits, the same for as long as the data folder lasts.
std::string Id();
/// Its name, release and processor.
std::string OperatingSystem();
/// Its maker and model, where the firmware tells them.
std::string Model();

enum class Haptic { Tick, Light, Medium, Heavy };
void Vibrate(Haptic strength);
/// It is allowed until this says otherwise.
void AllowVibration(bool isAllowed);

/// Secrets go to the system's keyring, under the device's id. With no keyring they last for the run only.
void StoreSecret(const std::string& name, const std::string& secret);
void ForgetSecret(const std::string& name);
/// Calls back on a later frame, with nothing when there is no such secret. No frame waits for the keyring.
void LoadSecret(const std::string& name, Callback<std::optional<std::string>> done);

void SetTargetFrameRate(int framesPerSecond);
/// The host ends the run after this frame.
void RequestQuit();

/// What the game has asked for, for the host to act on.
struct Requests {
    int targetFrameRate = 60;
    bool quit = false;
    bool mayVibrate = true;
    Event<Haptic> onVibrate;
};
Requests& HostRequests();

// For the `Runtime`.
void UseKeyring();
void DeliverSecrets();

}  // namespace Engine::Device
