#include "services/analytics/IcQuvMgr.h"

#include "data/AllPamConfig.h"
#include "engine/platform/Device.h"
#include "frame/entry/Application.h"
#include "frame/helpers/CommonTool.h"
#include "services/web/WebChannel.h"
#include "services/wire/JsonMessage.h"
#include "services/wire/Reports.h"
#include "services/wire/WebScramble.h"

namespace IC::IcQuv {

using namespace MKBasic::Common;

IcQuvMgr::IcQuvMgr(const IcQuvConfig& config)
    : typeID(config.TypeID),
      url(config.Url.starts_with('/') ? AllPamConfig::Instance().WebHost() + config.Url : config.Url) {
    Send("GameLogin", {{"PhoneModel", CommonTool::GetPhoneBrand()},
                       {"SystemBuild", Device::OperatingSystem()},
                       {"TeleOperators", CommonTool::GetOperators()}});
}

void IcQuvMgr::Send(const std::string& mainKey, const EventValues& values) const {
    Json::Members members;
    for (const auto& [name, value] : values) members.push_back({name, {value}});
    std::string body = JsonMessage::Serialize(IcQuvStruct{.PackageName = std::string(Application::Identifier),
                                                          .TypeID = typeID,
                                                          .Machine = CommonTool::GetMachineID31(),
                                                          .MainKey = mainKey,
                                                          .Dic = {std::move(members)}});
    WebScramble::ThroughSendMap(body);
    WebChannel::Send(url, std::move(body));
}

}  // namespace IC::IcQuv
