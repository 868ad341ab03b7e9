/*
 * Chains the plays of several rules of one centre: the result of each play starts the next, and
 * OnPlay reports once the chain ends.
 */
#include "services/adverts/ADPlayHelper.h"

namespace MKBasic::AD {

void ADPlayHelper::Load() {
    // A second Load during a run does nothing, so the listeners are not added twice.
    if (std::exchange(useing, true)) return;
    m_adcenter->OnLoadResult.Add(this, &ADPlayHelper::OnLoadResult);
    m_adcenter->OnResult.Add(this, &ADPlayHelper::OnResult);
    for (const int ruleId : m_ruleids) m_adcenter->Load(ruleId);
}

void ADPlayHelper::OnLoadResult(int ruleId, const std::string& error) {
    if (ruleId != m_ruleids.at(0)) return;
    if (!error.empty()) Release();
    OnLoad(error);
}

void ADPlayHelper::OnResult(int ruleId, const std::string& error) {
    const auto index = static_cast<size_t>(std::ranges::find(m_ruleids, ruleId) - m_ruleids.begin());
    if (index == m_ruleids.size()) return;
    if (index == 0 && !error.empty()) return End(error);
    // With rules 4, 7 and 9 and an OnCheck that refuses index 1, the result of 4 starts 9. The
    // result of 9 finds nothing left and ends the chain as a success, even if 9 itself failed.
    for (size_t next = index + 1; next < m_ruleids.size(); ++next) {
        if (!OnCheck || OnCheck(next)) return m_adcenter->Play(m_ruleids[next]);
    }
    End({});
}

void ADPlayHelper::End(const std::string& error) {
    // Released first, so that a listener of OnPlay can call Load again at once.
    Release();
    OnPlay(error);
}

void ADPlayHelper::Release() {
    useing = false;
    m_adcenter->OnLoadResult.RemoveAllOf(this);
    m_adcenter->OnResult.RemoveAllOf(this);
}

}  // namespace MKBasic::AD
