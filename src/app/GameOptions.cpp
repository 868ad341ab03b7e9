/*
 * Gathers what the command line or a host asks for and changes nothing in the game until Apply.
 * Overrides wait in a list, in the order given, while the language and the flags wait in fields.
 */
#include "app/GameOptions.h"

#include "data/AllPamConfig.h"
#include "data/GameMainConfig.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "frame/config/HostSettings.h"
#include "frame/entry/TNMain.h"

namespace {

/// The device's settings key of the last language that was asked for.
constexpr const char* LanguageKey = "Desktop_lang";

}  // namespace

void GameOptions::AddTo(CommandLine& line) {
    line.Add("--data-dir DIR", "where the profile is kept", [this](auto& value) { dataFolder = value; });
    line.Add("--server HOST[:PORT]", "the server to play on", [this](auto& value) { ChooseServer(value); });
    line.Add("--offline", "play without a server", [this](auto&) { isOffline = true; });
    line.Add("--lang en|zh", "the language", [this](auto& value) { ChooseLanguage(value); });
}

void GameOptions::Tune(const std::string& assignment) {
    // The first sign divides, so "Field=a=b" gives Field the value "a=b".
    const size_t sign = assignment.find('=');
    if (sign == std::string::npos) Fail("\"{}\" has no \"=\"", assignment);
    const std::string field = assignment.substr(0, sign);
    std::string_view asset = Kestova::GameMainConfig::Cfg.path;
    // A fresh AllPamConfig is walked only for the names of its fields. A match sends the override
    // to that asset; any other name stays with GameMainConfig.
    auto look = [&](std::string_view name, const auto&) {
        if (name == field) asset = AllPamConfig::Cfg.path;
    };
    AllPamConfig().Fields(look);
    // The entry holds a view of the asset's path, not a copy, so the path must outlive these
    // options.
    overrides.push_back({asset, field, assignment.substr(sign + 1)});
}

void GameOptions::ChooseServer(const std::string& address) {
    const std::vector<std::string> parts = Split(address, ':');
    // A port that does not parse counts as 0 and is refused along with 0 itself. A missing one is
    // fine.
    const bool isPortValid = parts.size() == 1 || TryParse<uint16_t>(parts[1]).value_or(0) > 0;
    if (parts.size() > 2 || parts[0].empty() || !isPortValid) Fail("\"{}\" is not a server's address", address);
    overrides.push_back({AllPamConfig::Cfg.path, "SingleIP", parts[0]});
    // Without a port, the one in the settings stays.
    if (parts.size() == 2) overrides.push_back({AllPamConfig::Cfg.path, "SinglePort", parts[1]});
}

void GameOptions::ChooseLanguage(const std::string& choice) {
    if (choice != "en" && choice != "zh") Fail("\"{}\" is neither en nor zh", choice);
    language = choice;
}

void GameOptions::Apply() const {
    if (skipsTutorial) Kestova::UserData::SaveEveryLesson();
    Tonnel::Main::TNMain::isOnlineGame = !isOffline;
    for (const Override& change : overrides) HostSettings::Override(change.asset, change.field, change.value);

    std::string chosen = language;
    if (remembersLanguage) {
        SettingsStore& settings = SettingsStore::Current();
        // A language given for this run wins over the stored one. After a run with --lang zh, a
        // run without the option finds "zh" here and stores it again.
        if (chosen.empty()) chosen = settings.GetString(LanguageKey);
        if (!chosen.empty()) settings.SetString(LanguageKey, chosen);
    }
    // With no choice, neither given nor stored, the asset's own language stands.
    if (!chosen.empty()) {
        HostSettings::Override(Kestova::GameMainConfig::Cfg.path, "GameLanguage",
                               chosen == "zh" ? "Chinese" : "English");
    }
}
