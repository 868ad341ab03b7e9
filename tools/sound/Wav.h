#pragma once

#include <filesystem>

#include "Signal.h"

namespace Synth {

/// Writes one channel of 16 bits behind the plain 44-byte head. Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace Synth
