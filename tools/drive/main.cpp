#include <fstream>
#include <iostream>

#include "drive/Driver.h"

int main(int count, char** arguments) {
    DriverOptions options;
    double monkeySeconds = 0;
    // A script must not reach the real network by a stray tap.
    options.game.Tune("LanListenAddress=127.0.0.1");
    options.game.Tune("LanBroadcastAddress=127.255.255.255");
    CommandLine line("kestova-drive [options] SCRIPT",
                     "Plays the game from a script, a file or -, without a display. One command a line:\n"
                     "  wait S | until PATH [S] | gone PATH [S] | tap PATH | press PATH | release PATH\n"
                     "  key NAME down|up | type TEXT | expect PATH TEXT | date YYYY-MM-DDTHH:MM | open NAME\n"
                     "  get KEY | put KEY VALUE | autoplay on|newcomer|off | tree | shot FILE\n"
                     "Without --data-dir nothing is kept.");
    options.game.AddTo(line);
    line.Add("--seed N", "the seed of all chance (1)", [&](auto& value) { options.seed = Parse<int32_t>(value); });
    line.Add("--size WxH", "the screen (1366x768)", [&](auto& value) { options.size = CommandLine::ParseSize(value); });
    line.Add("--fps N", "frames a second (100)", [&](auto& value) {
        options.framesPerSecond = Parse<int>(value);
        if (options.framesPerSecond < 1) Fail("it must be 1 or more");
    });
    line.Add("--real-time", "keep to the clock; otherwise time is virtual", [&](auto&) { options.isRealTime = true; });
    line.Add("--skip-tutorial", "start with every lesson done", [&](auto&) { options.game.skipsTutorial = true; });
    line.Add("--set Field=Value", "change a field of the tuning asset or the network settings",
             [&](auto& value) { options.game.Tune(value); });
    line.Add("--trace FILE", "write round, step and hash of each step of a networked match",
             [&](auto& value) { options.trace = value; });
    line.Add("--scene PATH", "start this scene in place of the game", [&](auto& value) { options.scene = value; });
    line.Add("--monkey S", "after the script, play at random for S seconds",
             [&](auto& value) { monkeySeconds = Parse<double>(value); });

    return line.Run(count, arguments, [&](const std::vector<std::string>& scripts) {
        if (scripts.size() != 1) Fail("give one script, or - for standard input (try --help)");
        const std::string& name = scripts.front();
        std::ifstream file(name);
        if (name != "-" && (!file || std::filesystem::is_directory(name))) Fail("cannot read {}", name);
        Driver driver(options);
        driver.RunScript(name == "-" ? std::cin : file, name);
        if (monkeySeconds > 0) driver.RunMonkey(monkeySeconds);
    });
}
