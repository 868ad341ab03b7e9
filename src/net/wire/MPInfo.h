#pragma once

#include "net/wire/Define.h"

namespace MKBasic::Net {

/// One message: its head and its payload.
struct MPInfo {
    /// Only the low 16 bits of each id travel.
    int mainId = 0;
    int subId = 0;
    /// Seconds since 1970, or 0.
    uint32_t nTime = 0;
    /// Its place among the messages of its connection. A client counts from 1, a server from 0.
    uint32_t nIndex = 0;
    Bytes data;
    /// Seconds since 1970 when it was decoded.
    uint64_t nTimeReceive = 0;

    bool Is(int main, int sub) const { return mainId == main && subId == sub; }
};

}  // namespace MKBasic::Net
