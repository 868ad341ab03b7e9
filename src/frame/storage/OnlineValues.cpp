/*
 * Hands out the online store by asking the named source on every call.
 */
#include "frame/storage/OnlineValues.h"

#include "engine/Engine.h"

namespace MKBasic::Common {

OnlineValues& OnlineValues::Current() {
    if (!source) Fail("no store holds the profile online");
    return source();
}

}  // namespace MKBasic::Common
