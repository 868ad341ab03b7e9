/*
 * Holds the hall's switch, server time and announcement as the answers to three startup questions.
 * `Init` takes the channel and registers the handlers, `RequestData` posts the questions, and the
 * destructor takes the handlers off.
 */
#include "services/web/HallConnect.h"

#include "engine/core/DateTime.h"
#include "frame/entry/Application.h"
#include "frame/entry/TNMain.h"
#include "services/web/NetMgr.h"

using Tonnel::Main::TNMain;

namespace {

constexpr int DaysInWeek = 7;

}  // namespace

void HallConnect::Init() {
    if (!TNMain::Instance) return;
    channel = TNMain::Instance->HallNetMgr.get();
    channel->RegisterListener(this, &HallConnect::OnHallSwitch);
    channel->RegisterListener(this, &HallConnect::OnNowTime);
    channel->RegisterListener(this, &HallConnect::OnAannouncement);
}

HallConnect::~HallConnect() {
    if (!channel) return;
    // The handlers are bound to this object, so they must not outlive it on the channel.
    for (const MKBasic::Common::MessageIDAttribute id :
         {ResponseExchangeCodeSwitch::Id, NowTime::Id, ::Aannouncement::Id}) {
        channel->UnRegisterListener(id);
    }
}

void HallConnect::RequestData() const {
    channel->Quest(RequestExchangeCodeSwitch());
    channel->Quest(SendSuperLeague());
    channel->Quest(AcceptAannouncement{.Version = CurVersion()});
}

std::string HallConnect::CurVersion() {
    return std::string(Application::Version);
}

void HallConnect::OnNowTime(const NowTime& answer) {
    // Week 0 to 6 passes; a 7 is dropped and the earlier time stays.
    if (DateTime::TryParse(answer.Now) && answer.week >= 0 && answer.week < DaysInWeek) nowTime = answer;
}
