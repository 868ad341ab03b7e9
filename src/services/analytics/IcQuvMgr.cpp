/*
 * Turns analytics events into scrambled JSON records and posts them to the address from the
 * settings. Init stores the address and the type id for the run, and Send reads both from there,
 * so Init has to come first.
 */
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

void IcQuvMgr::Init(const IcQuvConfig& config) {
    // A Url of "/stat" is joined to the web host, while one that starts in any other way is used
    // as it stands.
    const std::string url = config.Url.starts_with('/') ? AllPamConfig::Instance().WebHost() + config.Url : config.Url;
    IcQuvMessage::Init(config.TypeID, url);
}

void IcQuvMessage::Init(int typeID, const std::string& url) {
    // Stored before the login record goes out, because Send takes its type id and address from
    // here.
    Stored() = {typeID, url};
    Send(IcQuvConst::GameLogin, {},
         {{IcQuvConst::PhoneModel, CommonTool::GetPhoneBrand()},
          {IcQuvConst::SystemBuild, Device::OperatingSystem()},
          {IcQuvConst::TeleOperators, CommonTool::GetOperators()}});
}

// The device's id and the package name are added to each record, so callers pass only what is
// particular to the event.
void IcQuvMessage::Send(const std::string& mainKey, const std::string& subKey, const EventValues& values) {
    IcQuvStruct record;
    record.PackageName = Application::Identifier;
    record.TypeID = Stored().typeID;
    record.Machine = CommonTool::GetMachineID31();
    record.MainKey = mainKey;
    record.SubKey = subKey;
    Json::Members members;
    for (const auto& [name, value] : values) members.push_back({name, {value}});
    record.Dic = {std::move(members)};
    std::string body = JsonMessage::Serialize(record);
    // Scrambles the finished text in place, so it has to follow the serialization and come before
    // the body is moved into the channel.
    WebScramble::ThroughSendMap(body);
    WebChannel::Send(Stored().url, std::move(body));
}

}  // namespace IC::IcQuv
