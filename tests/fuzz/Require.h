#pragma once

#include <cstdlib>

#include "net/wire/Packet.h"

/// Makes a broken promise a finding.
inline void Require(bool isKept) {
    if (!isKept) std::abort();
}

/// Whatever can be read can be written, and then reads back as the same.
template <class T>
void RoundTrip(MKBasic::Net::ByteView body) {
    using namespace MKBasic::Net;
    const std::optional<T> record = Packet::Deserialize<T>(body);
    if (!record) return;
    Bytes first, second;
    Require(Packet::ToData(*record, first, SIZE_MAX));
    // A record may refuse its own values by writing nothing.
    if (first.empty()) return;
    Require(Packet::ToData(Packet::Deserialize<T>(first).value(), second, SIZE_MAX));
    Require(first == second);
}
