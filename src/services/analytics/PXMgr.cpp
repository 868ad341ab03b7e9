/*
 * Sends a signed registration to the web host at intervals while the player is logged in, and
 * stops once an answer is anything but an acceptance. OnFrame keeps the time, Report runs the
 * request over several frames, and the stop flag lives in the settings store, so it holds after a
 * restart.
 */
#include "services/analytics/PXMgr.h"

#include "data/AllPamConfig.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/SettingsStore.h"
#include "frame/entry/Application.h"
#include "frame/log/XDebug.h"
#include "net/login/NetCenter.h"
#include "services/analytics/MKSDK.h"
#include "services/web/WebChannel.h"
#include "services/wire/JsonMessage.h"

namespace PXSDK {
namespace {

constexpr int ReportSeconds = 15;
constexpr const char* ClearKey = "PXMgrClear";

}  // namespace

std::shared_ptr<PXConfig> PXConfig::Read(const std::string& path) {
    return ReadRecord<PXConfig>(path);
}

std::string PXConfig::Machine() const {
    return _ime.empty() ? MKBasic::SDK::MKSDK::Ins().GetIME() : _ime;
}

bool PXMgr::IsClear() {
    return SettingsStore::Current().GetInt(ClearKey) == 1;
}

// Passing false lets the reports go on again from the next interval.
void PXMgr::SetIsClear(bool isClear) {
    SettingsStore::Current().SetInt(ClearKey, isClear ? 1 : 0);
}

void PXMgr::OnFrame() {
    // The timer stands still while the player is logged out, so after a long wait the first frame
    // after login reports at once.
    if (Time::RealNow() - sendMissionTimer < ReportSeconds || !NetCenter::Instance().IsloginState) return;
    SendHeartBeat();
    sendMissionTimer = Time::RealNow();
}

void PXMgr::SendHeartBeat() {
    if (!IsClear()) Run(Report());
}

std::string PXMgr::SignedUrl() const {
    // Filled with the raw texts, which is what Sign works from; they are escaped only as they
    // enter the address. The key goes into the signature and is not itself a part of the address.
    const Registration device{.Channel = config->Channel,
                              .Machine = config->Machine(),
                              .Typetelecom = config->Typetelecom,
                              .PackageName = std::string(Application::Identifier)};
    const auto escaped = &WebRequest::Escape;
    return AllPamConfig::Instance().WebHost().append(Registration::Path) +
           fmt::format("?Machine={0}&Typetelecom={1}&Channel={2}&keycode={3}&PackageName={4}", escaped(device.Machine),
                       escaped(device.Typetelecom), escaped(device.Channel), device.Sign(config->key),
                       escaped(device.PackageName));
}

Routine PXMgr::Report() {
    // The time limit equals the interval between reports, so a request that gets no answer is
    // given up at about the time the next one is due.
    WebRequest::Options options{.url = SignedUrl(), .timeoutSeconds = ReportSeconds};
    const WebRequest request = MKBasic::Common::StartWebRequest(std::move(options));
    while (!request.IsDone()) co_await NextFrame();
    // A failed request returns before the flag is touched, so a lost connection does not count as
    // a refusal.
    if (!request.Error().empty()) {
        XDebug::LogError(request.Error(), LogChannel::Framework);
        co_return;
    }
    dataStruct = MKBasic::Common::JsonMessage::Deserialize<DataStruct>(request.Reply());
    // A reply that cannot be read also leaves the flag alone, but it has already replaced the last
    // answer with none.
    if (!dataStruct) co_return;
    XDebug::Log(dataStruct->msg, LogChannel::Framework);
    // An acceptance stores false, and any other result stores true, which SendHeartBeat checks
    // before the next report.
    SetIsClear(dataStruct->Result != DataStruct::Accepted);
}

}  // namespace PXSDK
