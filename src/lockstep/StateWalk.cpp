#include "lockstep/StateWalk.h"

namespace Kestova {

// FNV-1a by words. The shift brings a difference in the high bits down, where the next product can spread it.
uint64_t StateWalk::Hash() const {
    uint64_t hash = 0xcbf29ce484222325;
    for (const int64_t word : words) {
        hash = (hash ^ static_cast<uint64_t>(word)) * 0x100000001b3;
        hash ^= hash >> 32;
    }
    return hash;
}

}  // namespace Kestova
