/*
 * Reports the network link, system version and notch, asking the engine anew on each call.
 */
#include "frame/helpers/gameutils/DeviceInfo.h"

#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/platform/SettingsStore.h"
#include "frame/log/XDebug.h"

namespace GameUtils {

std::string GetNetType() {
    const Network::Link link = Network::CurrentLink();
    return link == Network::Link::LocalArea ? "WIFI" : link == Network::Link::Carrier ? "4G" : "UnKnow";
}

std::string GetOsVersion() {
    std::string version = Device::OperatingSystem();
    XDebug::LogFormat(LogChannel::Errors, "系统版本: {}", version);
    return version;
}

bool Flag_ExternScreen() {
    // The host's finding serves only as the default. Since just 1 counts, a notch not yet looked
    // for reads as none.
    return SettingsStore::Current().GetInt("YIXINGPING", recordExternScreen == 1) > 0;
}

}  // namespace GameUtils
