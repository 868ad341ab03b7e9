#pragma once

#include "engine/platform/WebRequest.h"
#include "game/IAdvertCentre.h"
#include "services/adverts/ADMgr.h"
#include "services/adverts/ADRule.h"

namespace InformationCollection {
class ICMgr;
}

namespace MKBasic::AD {

/// Turns a configuration into advert slots and numbered rules, and loads and plays adverts by rule. It starts with the
/// copy that ships with the game, and changes to the one that it downloads.
class ADCenter : public Object, public Kestova::IAdvertCentre {
public:
    /// The addresses are tried in turn.
    ADCenter(std::vector<std::string> urls, Ref<InformationCollection::ICMgr> icmgr);

    /// Only while no configuration is in force.
    void InitLocalConfig();
    /// Keeps the adverts of the units that stay.
    void LoadCfg(const ADCenterConfig& config);

    void Load(int ruleId) override;
    void Play(int ruleId) override;
    void Close(int ruleId);
    /// Unloads every slot.
    void Clear();
    void OnUpdate();

    bool IsDownloading() const { return webquest.has_value(); }
    /// The one in force.
    const std::optional<ADCenterConfig>& Config() const { return m_cfg; }
    Ref<ADRule> GetRule(int id) const;
    Ref<ADOuterwear> GetADOByADId(const std::string& unitId) const;

    /// Where native adverts hang.
    Ref<Node> Data_Transform;

private:
    using SlotsById = OrderedMap<int, Ref<ADOuterwear>>;

    void DownloadConfig();
    void PollDownload();
    void ApplyDownloaded();

    SlotsById ClaimSlots(const ADCenterConfig& config, std::vector<const ADMgr*>& inUse);
    ADMgr* ManagerOf(ADMgrType network);
    Ref<ADOuterwear> CreateSlot(ADMgr& manager, const std::string& unitId);
    void DropUnclaimed(const std::vector<const ADMgr*>& inUse);
    void MakeRule(const ADCenterConfig::RuleStruct& entry, const SlotsById& slots);
    void OnStatisticData(ADMgrType network, ADType type, const std::string& unitId, ADStep step) const;

    std::vector<std::unique_ptr<ADMgr>> ADMgrs;
    std::vector<std::unique_ptr<ADOuterwear>> ados;
    std::vector<std::unique_ptr<ADRule>> rules;
    std::optional<ADCenterConfig> m_cfg;

    std::vector<std::string> cfgurls;
    size_t curcurindex = 0;
    std::optional<WebRequest> webquest;
    /// Waits for the advert that is playing.
    std::optional<ADCenterConfig> downloaded;
    Ref<InformationCollection::ICMgr> icmgr;
};

}  // namespace MKBasic::AD
