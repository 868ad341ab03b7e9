/*
 * Builds the networked ball's easing from the asset's points; CanveOf must be set first.
 */
#include "data/GameMainConfig.h"

void Kestova::GameMainConfig::CreatCanve() {
    if (!CanveOf) Fail("nothing builds the networked ball's easing");
    KestoCanve = CanveOf(KestoCanveParames);
}
