#pragma once

#include <cstdlib>

/// Makes a broken promise a finding.
inline void Require(bool isKept) {
    if (!isKept) std::abort();
}
