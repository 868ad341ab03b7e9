/*
 * Gives the machine's id and names, keeps secrets, and holds what the game asks of the host until
 * the host acts on it. Storing or forgetting a secret changes a table of this run at once and,
 * with a keyring, queues the same change there. Loading only queues a question, which
 * `DeliverSecrets` answers from the table or, once the keyring's thread has finished, from its
 * future. `UseKeyring` must come before the first secret is set, or that one stays in the table
 * alone.
 */
#include "engine/platform/Device.h"

#include <fstream>
#include <future>
#include <map>
#include <random>

#include <libsecret/secret.h>
#include <sys/utsname.h>

#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/platform/SettingsStore.h"

namespace Engine::Device {
namespace {

using Secret = std::optional<std::string>;

// This covers the whole queue, not each request in it.
constexpr auto LongestWaitAtExit = std::chrono::seconds(1);

// Each call gives both attributes, so a secret stored under one device id is not found under
// another.
const SecretSchema Schema{
    .name = "org.kestova.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"device", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// The system's keyring. It may ask the user and take any time, so each request runs on a thread, after the one before.
/// A request that fails is as good as no keyring.
class Keyring {
public:
    // Waiting for the last request is enough, as each one waits for the one before. When the time
    // is up, the shared cancellable stops the running call and those behind it. The second wait is
    // still needed, since the threads hold a bare pointer to it.
    ~Keyring() {
        if (last.valid() && last.wait_for(LongestWaitAtExit) != std::future_status::ready) {
            g_cancellable_cancel(cancel.get());
            last.wait();
        }
    }

    // The closure outlives this call, so it copies the name and the secret. `Id()` is worked out
    // here, on the caller's thread, which keeps the threads away from the settings.
    void Write(const std::string& name, const Secret& secret) {
        Request([=, device = Id(), stop = cancel.get()] {
            if (secret) {
                secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, name.c_str(), secret->c_str(), stop,
                                           nullptr, "device", device.c_str(), "name", name.c_str(), nullptr);
            } else {
                secret_password_clear_sync(&Schema, stop, nullptr, "device", device.c_str(), "name", name.c_str(),
                                           nullptr);
            }
            return Secret();
        });
    }

    std::shared_future<Secret> Read(const std::string& name) {
        return Request([=, device = Id(), stop = cancel.get()] {
            const std::unique_ptr<char, void (*)(char*)> found(
                secret_password_lookup_sync(&Schema, stop, nullptr, "device", device.c_str(), "name", name.c_str(),
                                            nullptr),
                secret_password_free);
            // A null result means that nothing was found or that the lookup failed; both come back
            // as no secret.
            return found ? Secret(found.get()) : Secret();
        });
    }

private:
    // Each thread first waits for its copy of the previous future, so a read queued after a write
    // sees that write. The copy also keeps the assignment to `last` from blocking, as letting go
    // of the final future of a `std::async` task waits for the task.
    std::shared_future<Secret> Request(std::function<Secret()> work) {
        last = std::async(std::launch::async, [before = last, work = std::move(work)] {
            if (before.valid()) before.wait();
            return work();
        });
        return last;
    }

    std::unique_ptr<GCancellable, void (*)(void*)> cancel{g_cancellable_new(), g_object_unref};
    std::shared_future<Secret> last;
};

struct Secrets {
    struct Question {
        std::string name;
        std::shared_future<Secret> answer;
        Callback<Secret> done;
    };

    void Set(const std::string& name, const Secret& secret) {
        // An entry with no value marks a forgotten secret. `LoadSecret` then does not ask the
        // keyring, where the deletion may still be under way.
        ofThisRun[name] = secret;
        if (keyring) keyring->Write(name, secret);
    }

    std::map<std::string, Secret> ofThisRun;
    std::vector<Question> questions;
    std::optional<Keyring> keyring;
};

}  // namespace

std::string Id() {
    const std::string key = "DeviceId";
    SettingsStore& settings = SettingsStore::Current();
    // Made on first use and then kept in the settings. Each draw is padded to eight digits, so 255
    // gives 000000ff and four draws always give 32.
    if (settings.GetString(key).empty()) {
        std::random_device random;
        settings.SetString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return settings.GetString(key);
}

std::string Model() {
    const auto firmware = [](const std::string& fact) {
        std::string line;
        std::getline(std::ifstream("/sys/class/dmi/id/" + fact), line);
        return line;
    };
    // A file that cannot be read gives an empty line. With both missing only the space between
    // them is left, which trims to nothing and leads to the fallback.
    const std::string model(Trim(firmware("sys_vendor") + " " + firmware("product_name")));
    return model.empty() ? "Desktop" : model;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

void Vibrate(Haptic strength) {
    // While vibration is off a request is dropped, not kept for later.
    if (HostRequests().mayVibrate) HostRequests().onVibrate(strength);
}

void AllowVibration(bool isAllowed) {
    HostRequests().mayVibrate = isAllowed;
}

void StoreSecret(const std::string& name, const std::string& secret) {
    PerRun<Secrets>().Set(name, secret);
}

void ForgetSecret(const std::string& name) {
    PerRun<Secrets>().Set(name, std::nullopt);
}

void LoadSecret(const std::string& name, Callback<Secret> done) {
    Secrets& secrets = PerRun<Secrets>();
    // A question the table can answer, or one asked without a keyring, gets an invalid future, by
    // which `DeliverSecrets` knows it.
    const bool asksKeyring = secrets.keyring && !secrets.ofThisRun.contains(name);
    secrets.questions.push_back(
        {name, asksKeyring ? secrets.keyring->Read(name) : std::shared_future<Secret>(), std::move(done)});
}

void UseKeyring() {
    PerRun<Secrets>().keyring.emplace();
}

void DeliverSecrets() {
    Secrets& secrets = PerRun<Secrets>();
    // The list is emptied before any callback runs. A callback that loads another secret thus adds
    // to the new list, not to the one being walked, and is answered by a later call.
    for (Secrets::Question& question : std::exchange(secrets.questions, {})) {
        // The table is looked at again, because the secret may have been set after the question
        // was asked; this run's value then wins over the keyring's older answer.
        if (secrets.ofThisRun.contains(question.name) || !question.answer.valid()) {
            Guarded([&] { question.done(secrets.ofThisRun[question.name]); });
        } else if (question.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Guarded([&] { question.done(question.answer.get()); });
        } else {
            secrets.questions.push_back(std::move(question));
        }
    }
}

void SetTargetFrameRate(int framesPerSecond) {
    HostRequests().targetFrameRate = framesPerSecond;
}

void RequestQuit() {
    HostRequests().quit = true;
}

Requests& HostRequests() {
    return PerRun<Requests>();
}

}  // namespace Engine::Device
