/*
 * Hands each line to the host's sink, or to Print when there is none. One lock covers both the
 * sink and its calls, so lines arrive one at a time.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace Engine::Log {
namespace {

// Recursive, so that a sink may itself write to the log without deadlock.
std::recursive_mutex sinkLock;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(sinkLock);
    if (currentSink) {
        currentSink(level, text);
    } else {
        Print(level, text);
    }
}

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkLock);
    return std::exchange(currentSink, std::move(sink));
}

void Print(Level level, std::string_view text) {
    // Indexed by Level, so the order must match the enumeration.
    constexpr std::array Prefixes{"", "warning: ", "error: ", "failure: ", "content error: "};
    std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<size_t>(level)], text).c_str(), stderr);
}

}  // namespace Engine::Log
