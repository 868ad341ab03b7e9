#pragma once

#include <functional>
#include <string_view>

/// The process's log. Any thread may write; lines go to standard error unless the host has set a sink.
namespace Engine::Log {

/// The last two come from the engine itself: an operation was abandoned, or an asset could not be loaded.
enum class Level { Info, Warning, Error, Failure, ContentError };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Returns the previous sink. An empty one means `Print`.
Sink SetSink(Sink sink);
void Print(Level level, std::string_view text);

}  // namespace Engine::Log
