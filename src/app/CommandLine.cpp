/*
 * Turns the words of a command line into calls of the registered callbacks, hands the remaining
 * words to the program and maps the outcome to an exit code. Callbacks run in the order of the
 * words, so those before a faulty option have already taken effect when the failure ends the run.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include "engine/core/Strings.h"

using namespace Engine;

void CommandLine::Add(std::string form, std::string help, std::function<void(const std::string&)> take) {
    options.push_back({std::move(form), std::move(help), std::move(take)});
}

int CommandLine::Run(int count, char** arguments,
                     const std::function<void(const std::vector<std::string>&)>& program) const {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    try {
        // This looks at every word, so --help wins wherever it stands, and then neither a callback
        // nor the program runs.
        if (std::ranges::count(words, "--help") > 0) {
            PrintHelp();
        } else {
            program(ReadOptions(words));
        }
        return 0;
    } catch (const std::exception& failure) {
        // Flushed first, so that what the program printed stands before the error when both
        // streams go to the same place.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", Words(usage).front(), failure.what());
        return 1;
    }
}

std::vector<std::string> CommandLine::ReadOptions(const std::vector<std::string>& words) const {
    std::vector<std::string> others;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            others.push_back(*word);
            continue;
        }
        const auto option = std::ranges::find(options, *word, [](const Option& known) { return Words(known.form)[0]; });
        if (option == options.end()) Fail("unknown option {} (try --help)", *word);
        // "--data-dir DIR" differs from the bare word "--data-dir", so a value follows;
        // "--offline" equals its form and takes none.
        const bool takesValue = option->form != *word;
        // The next word is taken as the value even if it begins with "--".
        if (takesValue && ++word == words.end()) Fail("{}: the value is missing", option->form);
        try {
            option->take(takesValue ? *word : std::string());
        } catch (const Failure& failure) {
            Fail("{}: {}", option->form, failure.what());
        }
    }
    return others;
}

void CommandLine::PrintHelp() const {
    fmt::print("usage: {}\n\n{}\n\n", usage, purpose);
    for (const Option& option : options) fmt::print("  {:<22} {}\n", option.form, option.help);
}

Vector2 CommandLine::ParseSize(const std::string& text) {
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // Anything but two sides becomes 0 by 0, which the check below refuses.
    const glm::ivec2 size = sides.size() == 2 ? glm::ivec2(Parse<int>(sides[0]), Parse<int>(sides[1])) : glm::ivec2();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Largest) Fail("\"{}\" is not a size", text);
    return size;
}

std::string CommandLine::DefaultDataFolder() {
    // A relative path is passed over, as the XDG convention asks, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/kestova", data);
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("there is no home folder to keep the data in: give --data-dir");
    return fmt::format("{}/.local/share/kestova", home);
}
