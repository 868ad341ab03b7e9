#include "frame/helpers/CDMgr.h"

namespace MKBasic::Common {

void CD::SetDate(float seconds) {
    time = seconds;
    startTime = Time::RealNow();
    isOver = false;
}

void CD::Update() {
    if (isOver || LeftTime() > 0) return;
    isOver = true;
    OnCDOver();
}

void CDMgr::SetCD(const std::string& key, float time) {
    CDMgr& manager = Instance();
    if (time == 0) {
        if (manager.cdDic.Remove(key)) manager.OnCDOver(key);
        return;
    }
    CD& cooldown = manager.cdDic[key];
    cooldown.OnCDOver = {&manager, [&manager, key] { manager.OnCDOver(key); }};
    cooldown.SetDate(time);
}

float CDMgr::LeftTime(const std::string& key) {
    const CD* cooldown = Instance().cdDic.Find(key);
    return cooldown ? cooldown->LeftTime() : 0;
}

float CDMgr::Percent(const std::string& key) {
    const CD* cooldown = Instance().cdDic.Find(key);
    return cooldown ? cooldown->Percent() : 0;
}

void CDMgr::OnFrame() {
    std::vector<std::string> due;
    for (const auto& [key, cooldown] : cdDic) {
        if (cooldown.LeftTime() <= 0) due.push_back(key);
    }
    for (const std::string& key : due) {
        if (CD* cooldown = cdDic.Find(key)) cooldown->Update();
    }
    for (const std::string& key : due) {
        if (const CD* cooldown = cdDic.Find(key); cooldown && cooldown->IsOver()) cdDic.Remove(key);
    }
}

}  // namespace MKBasic::Common
