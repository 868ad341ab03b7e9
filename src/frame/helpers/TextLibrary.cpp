/*
 * Hands out the registered text tables, and fails while none is set.
 */
#include "frame/helpers/TextLibrary.h"

#include "engine/Engine.h"

const TextLibrary& TextLibrary::Current() {
    if (!current) Fail("the tables are not loaded");
    return *current;
}
