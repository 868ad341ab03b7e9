#pragma once

#include <exception>

#include "frame/log/XDebug.h"

namespace MKBasic::Net {

/// Runs one step of a socket thread, which no failure may end. False, and a line on the transport's channels, when it
/// failed.
template <class Step>
bool Contained(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        XDebug::LogError(failure.what(), LogChannel::Messages);
        return false;
    }
}

}  // namespace MKBasic::Net
