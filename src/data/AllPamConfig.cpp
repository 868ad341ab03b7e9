/*
 * Loads the network settings asset and builds the web addresses from it. The addresses go through
 * WebHost, which prefers an explicit `WebUrl` to one derived from the single server.
 */
#include "data/AllPamConfig.h"

#include "frame/config/ConfigMgr.h"

namespace {

constexpr int WebPortOffset = 2;

struct LoadedSettings {
    // Must stay above `config`, whose initializer uses it; members are initialized in the order of
    // declaration.
    AssetRoot resources;
    std::shared_ptr<AllPamConfig> config = MKBasic::Common::ConfigMgr(resources).Get<AllPamConfig>();
};

}  // namespace

AllPamConfig& AllPamConfig::Instance() {
    return *PerRun<LoadedSettings>().config;
}

std::string AllPamConfig::WebHost() const {
    if (!WebUrl.empty()) return WebUrl;
    return fmt::format("http://{}:{}", SingleIP, Parse<int>(SinglePort) + WebPortOffset);
}

std::string GameConst::GameDataUrl() {
    // WebHost returns a string by value, so the append leaves the settings untouched.
    return AllPamConfig::Instance().WebHost().append(GameDataPath);
}

std::string GameConst::RankDataUrl() {
    return GameDataUrl();
}

std::vector<std::string> GameConst::ADCfgUrl() {
    const std::string path = fmt::format("/Config/{0}/{1}/ADRuleCfg_{2}.json", GameKind, Platfrom, "Android");
    return {AllPamConfig::Instance().WebHost() + path};
}
