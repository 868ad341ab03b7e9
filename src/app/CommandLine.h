#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A program's options, and the frame around its `main`.
class CommandLine {
public:
    /// `usage` is the first line of the help.
    CommandLine(std::string usage, std::string purpose) : usage(std::move(usage)), purpose(std::move(purpose)) {}

    /// `form` is "--name" or "--name VALUE". A bad value is refused with a `Failure`.
    void Add(std::string form, std::string help, std::function<void(const std::string& value)> take);

    /// Reads the options and runs `program` with the other arguments. Returns the exit code: whatever fails, it says so
    /// in one line.
    int Run(int count, char** arguments, const std::function<void(const std::vector<std::string>&)>& program) const;

    /// "1366x768"
    static Engine::Vector2 ParseSize(const std::string& text);
    /// For a program that was given no --data-dir.
    static std::string DefaultDataFolder();

private:
    struct Option {
        std::string form;
        std::string help;
        std::function<void(const std::string&)> take;
    };

    std::vector<std::string> ReadOptions(const std::vector<std::string>& words) const;
    void PrintHelp() const;

    std::string usage;
    std::string purpose;
    std::vector<Option> options;
};
