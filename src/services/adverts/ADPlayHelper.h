#pragma once

#include "services/adverts/ADCenter.h"

namespace MKBasic::AD {

/// Plays several rules one after another. Only the first has to succeed.
class ADPlayHelper : public Object {
public:
    ADPlayHelper(ADCenter& centre, std::vector<int> ruleIds) : m_adcenter(centre), m_ruleids(std::move(ruleIds)) {}

    void Load();
    void Play() const { m_adcenter->Play(m_ruleids.at(0)); }

    // With the error, which is empty for success.
    Event<const std::string&> OnLoad;
    Event<const std::string&> OnPlay;
    /// Whether the rule at an index is to be played. Without it, all are.
    std::function<bool(size_t)> OnCheck;

private:
    void OnLoadResult(int ruleId, const std::string& error);
    void OnResult(int ruleId, const std::string& error);
    void End(const std::string& error);
    void Release();

    Ref<ADCenter> m_adcenter;
    std::vector<int> m_ruleids;
    bool useing = false;
};

}  // namespace MKBasic::AD
