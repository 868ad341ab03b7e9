/*
 * Gathers the command line into DriverOptions and then plays one script, either once or once for
 * each seed of a range. The option callbacks only fill variables of main; the playing starts in
 * the callback given to line.Run, which reads them. Each run builds its own Driver, so a seed
 * starts without the driver of the seed before it.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/Driver.h"

namespace {

void Play(const DriverOptions& options, std::istream& script, const std::string& name, double monkeySeconds) {
    Driver driver(options);
    driver.RunScript(script, name);
    if (monkeySeconds > 0) driver.RunMonkey(monkeySeconds);
}

}  // namespace

int main(int count, char** arguments) {
    DriverOptions options;
    double monkeySeconds = 0;
    int32_t lastSeed = options.seed;
    // A script must not reach the real network by a stray tap.
    options.game.Tune("LanListenAddress=127.0.0.1");
    // This is the broadcast address of the loopback network. Both fields are tuned before the
    // command line is read, so a --set of the same field is applied after them.
    options.game.Tune("LanBroadcastAddress=127.255.255.255");
    CommandLine line("kestova-drive [options] SCRIPT",
                     "Plays the game from a script, a file or -, without a display. One command a line:\n"
                     "  wait S|LOW-HIGH | until PATH [S] | gone PATH [S] | seen PATH [S]\n"
                     "  tap PATH | press PATH | release PATH\n"
                     "  key NAME down|up | type TEXT | expect PATH TEXT | date YYYY-MM-DDTHH:MM | open NAME\n"
                     "  get KEY | put KEY VALUE | autoplay on|newcomer|off | tree | shot FILE\n"
                     "Without --data-dir nothing is kept.");
    options.game.AddTo(line);
    line.Add("--seed N", "the seed of all chance (1); FIRST-LAST plays the script from a fresh start with each",
             [&](auto& value) {
                 // The search begins at the second character, so that a leading minus stays with
                 // the number: -5-3 is split into -5 and 3. Without a dash the last seed equals
                 // the first, which means a single run.
                 const size_t dash = value.find('-', 1);
                 options.seed = Parse<int32_t>(value.substr(0, dash));
                 lastSeed = dash == std::string::npos ? options.seed : Parse<int32_t>(value.substr(dash + 1));
                 if (lastSeed < options.seed) Fail("the first seed comes first");
             });
    line.Add("--size WxH", "the screen (1366x768)", [&](auto& value) { options.size = CommandLine::ParseSize(value); });
    line.Add("--fps N", "frames a second (100); with LOW-HIGH, a frame's length is drawn from the seed",
             [&](auto& value) {
                 const Span rates = Span::FromText(value);
                 if (rates.low < 1 || rates.low != std::floor(rates.low) || rates.high != std::floor(rates.high)) {
                     Fail("give whole numbers of 1 or more");
                 }
                 // The high end is the usual rate. A slowest rate is set only for a true range:
                 // 50-100 gives 100 and 50, while 60 leaves it untouched.
                 options.framesPerSecond = static_cast<int>(rates.high);
                 if (rates.low < rates.high) options.slowestFramesPerSecond = static_cast<int>(rates.low);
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
        // A directory needs its own check, since opening one as a stream can succeed.
        if (name != "-" && (!file || std::filesystem::is_directory(name))) Fail("cannot read {}", name);
        if (lastSeed == options.seed) return Play(options, name == "-" ? std::cin : file, name, monkeySeconds);

        if (!options.game.dataFolder.empty()) Fail("a data folder would carry one seed's run into the next");
        // A stream can be read through only once, so the text is kept and each seed gets a stream
        // of its own over it.
        const std::string script(std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {});
        for (DriverOptions run = options; run.seed <= lastSeed; ++run.seed) {
            std::istringstream lines(script);
            try {
                Play(run, lines, name, monkeySeconds);
            } catch (const std::exception& failure) {
                // Names the seed, so that the failing run can be repeated alone with --seed.
                Fail("with seed {}: {}", run.seed, failure.what());
            }
        }
    });
}
