#include "app/Wiring.h"
#include "frame/storage/OnlineValues.h"
#include "net/profile/NetDataCache.h"

void WireOnlineProfile() {
    MKBasic::Common::OnlineValues::SetSource(
        []() -> MKBasic::Common::OnlineValues& { return NetDataCache::Instance(); });
}
