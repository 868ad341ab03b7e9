#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Engine {

/// Abandons the operation in hand. The engine catches it where it called the game (a hook, a routine, a click, a
/// tween), reports it and goes on with the frame.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A missing or malformed asset. Its text names the file, and the line where there is one.
class ContentError : public Failure {
public:
    using Failure::Failure;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

void ReportFailure(const std::exception& failure);

/// Runs game code at a border that no failure may cross. False when it failed.
template <class Work>
bool Guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        return false;
    }
}

}  // namespace Engine
