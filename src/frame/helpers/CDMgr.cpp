/*
 * Runs cooldowns against real time and announces their ends through `OnCDOver`. Each frame first
 * collects the keys that are due, then announces them, then removes them, so that a listener can
 * change the container without disturbing a walk over it.
 */
#include "frame/helpers/CDMgr.h"

namespace MKBasic::Common {

void CD::SetDate(float seconds) {
    time = seconds;
    startTime = Time::RealNow();
    isOver = false;
}

void CD::Update() {
    if (isOver || LeftTime() > 0) return;
    // Set before the call, so that a restart from within the listener is not overwritten.
    isOver = true;
    OnCDOver();
}

void CDMgr::_SetCD(const std::string& key, float time) {
    if (time == 0) {
        if (cdDic.Remove(key)) OnCDOver(key);
        return;
    }
    CD& cooldown = cdDic[key];
    cooldown.OnCDOver = {this, [this, key] { OnCDOver(key); }};
    cooldown.SetDate(time);
}

float CDMgr::_LeftTime(const std::string& key) const {
    const CD* cooldown = cdDic.Find(key);
    return cooldown ? cooldown->LeftTime() : 0;
}

float CDMgr::_Percent(const std::string& key) const {
    const CD* cooldown = cdDic.Find(key);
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
        // A listener that restarted its key has cleared `isOver` through `SetDate`, and that
        // cooldown stays.
        if (const CD* cooldown = cdDic.Find(key); cooldown && cooldown->IsOver()) cdDic.Remove(key);
    }
}

}  // namespace MKBasic::Common
