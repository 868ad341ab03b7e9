/*
 * Checks how the language option lasts from one run to the next. Each call of LanguageOf restarts
 * the engine on the same folder, parses a command line, applies it and reads the resulting
 * language attribute.
 */
#include "app/GameOptions.h"
#include "data/GameMainConfig.h"
#include "frame/config/HostSettings.h"
#include "support/EngineTest.h"

namespace {

class GameOptionsTest : public EngineTest {
protected:
    // This body runs before the members are destroyed, so the restart comes while the temporary
    // folder still exists.
    ~GameOptionsTest() override { Restart(); }

    /// What a run with these options, on the same data folder as the runs before, plays in.
    std::string LanguageOf(std::vector<std::string> words, bool remembers = true) {
        Restart(folder.Path());
        GameOptions options;
        options.remembersLanguage = remembers;
        CommandLine line("kestova", "");
        options.AddTo(line);
        words.insert(words.begin(), "kestova");
        std::vector<char*> arguments;
        arguments.reserve(words.size());
        // These point into the strings of words, so the program's name has to be inserted before
        // they are taken.
        for (std::string& word : words) arguments.push_back(word.data());
        EXPECT_EQ(line.Run(static_cast<int>(arguments.size()), arguments.data(), [](auto&) {}), 0);
        options.Apply();

        Engine::XmlElement tuning;
        HostSettings::ApplyTo(tuning, Kestova::GameMainConfig::Cfg.path);
        const Engine::XmlAttribute* language = tuning.Find("GameLanguage");
        return language ? language->value : "the asset's own";
    }

    TemporaryFolder folder;
};

TEST_F(GameOptionsTest, TheDesktopKeepsToTheLanguageLastAskedFor) {
    EXPECT_EQ(LanguageOf({}), "the asset's own");
    EXPECT_EQ(LanguageOf({"--lang", "zh"}), "Chinese");
    EXPECT_EQ(LanguageOf({"--offline"}), "Chinese");
    // The driver and the tools keep nothing of it.
    EXPECT_EQ(LanguageOf({"--lang", "en"}, false), "English");
    // The English of the run before was not to be remembered, so the earlier Chinese is back.
    EXPECT_EQ(LanguageOf({}), "Chinese");
    EXPECT_EQ(LanguageOf({"--lang", "en"}), "English");
    EXPECT_EQ(LanguageOf({}), "English");
}

}  // namespace
