#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

/// What a host may change about the game. Most of these only override the settings assets.
class GameOptions {
public:
    void AddTo(CommandLine& line);
    /// "Field=Value", of the tuning asset or the network settings.
    void Tune(const std::string& assignment);
    /// "HOST" or "HOST:PORT".
    void ChooseServer(const std::string& address);

    /// Once the runtime is there, and before the first scene.
    void Apply() const;

    std::string dataFolder;
    bool isOffline = false;
    bool skipsTutorial = false;
    /// Keeps the last --lang in the device's settings, for the runs that give none.
    bool remembersLanguage = false;

private:
    struct Override {
        std::string_view asset;
        std::string field;
        std::string value;
    };

    void ChooseLanguage(const std::string& choice);

    std::vector<Override> overrides;
    /// "en" or "zh", or empty for the game's own choice.
    std::string language;
};
