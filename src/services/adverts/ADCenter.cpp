/*
 * Keeps network managers, the advert slots made from their units, and numbered rules that refer to
 * those slots. `LoadCfg` rebuilds the rules but reuses the slot of each unit that is still listed,
 * so an advert already loaded survives a change of configuration. A download starts in the
 * constructor, is polled from `OnUpdate`, and is applied once no rule awaits a result. Until then,
 * the first request brings in the local copy.
 */
#include "services/adverts/ADCenter.h"

#include "frame/log/XDebug.h"
#include "services/analytics/ICMgr.h"
#include "services/web/WebChannel.h"
#include "services/wire/JsonMessage.h"

namespace MKBasic::AD {
namespace {

constexpr std::string_view LocalCfg = "ADRuleCfg_Android";
constexpr std::string_view OnADStatisticFormat = "A--D--S+{0}+{1}+{2}+{3}";
constexpr int DownloadSeconds = 10;

void Complain(std::string_view fault, std::string_view subject) {
    XDebug::LogErrorFormat(LogChannel::Framework, "{}{}", fault, subject);
}

/// Any JSON object reads as a configuration, so one without slots or rules is taken for something else.
std::optional<ADCenterConfig> ReadDownload(const WebRequest& request) {
    if (!request.Error().empty()) return std::nullopt;
    std::optional<ADCenterConfig> config = Common::JsonMessage::Deserialize<ADCenterConfig>(request.Reply());
    if (config && (config->ADInfo.empty() || config->RuleInfo.empty())) return std::nullopt;
    return config;
}

}  // namespace

ADCenter::ADCenter(std::vector<std::string> urls, Ref<InformationCollection::ICMgr> icmgr)
    : cfgurls(std::move(urls)), icmgr(std::move(icmgr)) {
    DownloadConfig();
}

void ADCenter::InitLocalConfig() {
    if (m_cfg) return;
    const std::string path = fmt::format("Assets/Resources/{}.json", LocalCfg);
    ADCenterConfig config;
    if (Content::Locate(path)) {
        FromJson(Json::Parse(Content::ReadText(path)), config);
    } else {
        Complain("InitLocalConfig NO File:", LocalCfg);
    }
    // A missing file still loads an empty configuration. That sets `m_cfg`, so the complaint is
    // made once and requests are answered with "no rule".
    LoadCfg(config);
}

void ADCenter::Load(int ruleId) {
    InitLocalConfig();
    const Ref<ADRule> rule = GetRule(ruleId);
    rule ? rule->Load() : OnLoadResult(ruleId, "no rule");
}

void ADCenter::Play(int ruleId) {
    InitLocalConfig();
    const Ref<ADRule> rule = GetRule(ruleId);
    rule ? rule->Play() : OnResult(ruleId, "no rule");
}

void ADCenter::Close(int ruleId) {
    InitLocalConfig();
    if (const Ref<ADRule> rule = GetRule(ruleId)) rule->Close();
}

void ADCenter::Clear() {
    // Rules go first because they refer to the slots. `m_cfg` stays set, so the local copy is not
    // read again, and requests get "no rule" until another `LoadCfg`.
    rules.clear();
    for (const auto& slot : ados) slot->OnUnload();
    ados.clear();
}

void ADCenter::OnUpdate() {
    // Managers tick first because their tick delivers the queued reports, which can end the wait
    // that holds back a downloaded configuration.
    for (const auto& manager : ADMgrs) manager->OnUpdate();
    PollDownload();
    if (downloaded && std::ranges::none_of(rules, &ADRule::AwaitsResult)) ApplyDownloaded();
}

Ref<ADRule> ADCenter::GetRule(int id) const {
    const auto rule = std::ranges::find(rules, id, &ADRule::Id);
    return rule == rules.end() ? nullptr : rule->get();
}

Ref<ADOuterwear> ADCenter::GetADOByADId(const std::string& unitId) const {
    const auto slot = std::ranges::find(ados, unitId, &ADOuterwear::ADId);
    return slot == ados.end() ? nullptr : slot->get();
}

void ADCenter::DownloadConfig() {
    // Reset even when no address is left, which ends the polling and makes `IsDownloading` false.
    webquest.reset();
    if (curcurindex == cfgurls.size()) return;
    webquest = Common::StartWebRequest({.url = cfgurls[curcurindex++], .timeoutSeconds = DownloadSeconds});
}

void ADCenter::PollDownload() {
    if (!webquest || !webquest->IsDone()) return;
    downloaded = ReadDownload(*webquest);
    // A failed or unusable reply moves on to the next address. With two addresses `curcurindex`
    // goes from 0 to 2, and a failure at 2 leaves the present configuration in force.
    downloaded ? webquest.reset() : DownloadConfig();
}

// The game still waits for the loads that it has asked for, or believes them done, so the new rules take them over.
void ADCenter::ApplyDownloaded() {
    // Only the ids are kept, since `LoadCfg` destroys the rules themselves.
    std::vector<int> wanted;
    for (const auto& rule : rules) {
        if (rule->IsWanted()) wanted.push_back(rule->Id);
    }
    // The exchange empties `downloaded`, so the next tick does not apply the same configuration
    // again.
    LoadCfg(*std::exchange(downloaded, std::nullopt));
    // A wanted rule that the new configuration lacks is answered with "no rule", so the game is
    // not left waiting.
    for (const int ruleId : wanted) Load(ruleId);
}

void ADCenter::LoadCfg(const ADCenterConfig& config) {
    m_cfg = config;
    rules.clear();
    // `NoId` marks a slot as unclaimed. If units u1 and u2 have slots and the new configuration
    // lists u2 and u3, claiming renumbers u2 and creates u3, and `DropUnclaimed` then unloads u1.
    for (const auto& slot : ados) slot->Id = ADOuterwear::NoId;

    std::vector<const ADMgr*> inUse;
    const SlotsById slots = ClaimSlots(config, inUse);
    DropUnclaimed(inUse);
    for (const ADCenterConfig::RuleStruct& entry : config.RuleInfo) MakeRule(entry, slots);
}

ADCenter::SlotsById ADCenter::ClaimSlots(const ADCenterConfig& config, std::vector<const ADMgr*>& inUse) {
    SlotsById slots;
    for (const ADCenterConfig::ADStruct& entry : config.ADInfo) {
        ADMgr* manager = ManagerOf(entry.ADMgrType);
        if (!manager) break;
        inUse.push_back(manager);
        Ref<ADOuterwear> slot = GetADOByADId(entry.ADId);
        if (!slot) slot = CreateSlot(*manager, entry.ADId);
        if (!slot) continue;
        // A unit listed under two ids has one slot, which can be found by either; its `Id` is the
        // later one.
        slot->Id = entry.Id;
        if (!slots.Add(entry.Id, slot)) Complain("adIDic contain:", std::to_string(entry.Id));
    }
    return slots;
}

ADMgr* ADCenter::ManagerOf(ADMgrType network) {
    if (const auto known = std::ranges::find(ADMgrs, network, &ADMgr::Network); known != ADMgrs.end()) {
        return known->get();
    }
    std::unique_ptr<ADMgr> manager = ADMgr::Creat(network);
    if (!manager) return nullptr;
    // Connected before any advert is made, because creating one starts its load and that already
    // sends a statistic.
    manager->OnStatistic = {this, &ADCenter::OnStatisticData};
    return ADMgrs.emplace_back(std::move(manager)).get();
}

Ref<ADOuterwear> ADCenter::CreateSlot(ADMgr& manager, const std::string& unitId) {
    const ADType type = manager.GetADType(unitId);
    const Ref<ADBase> advert = manager.CreatAD(type, unitId);
    if (advert) return ados.emplace_back(ADOuterwear::Of(*this, *advert)).get();
    Complain(type == ADType::None ? "NO AD:" : "AD be used:", unitId);
    return nullptr;
}

void ADCenter::DropUnclaimed(const std::vector<const ADMgr*>& inUse) {
    const auto isUnclaimed = [](const auto& slot) { return slot->Id == ADOuterwear::NoId; };
    for (const auto& slot : ados) {
        if (isUnclaimed(slot)) slot->OnUnload();
    }
    std::erase_if(ados, isUnclaimed);

    // A manager counts as used once an entry names its network, even if no slot came of it.
    const auto isIdle = [&](const auto& manager) { return std::ranges::count(inUse, manager.get()) == 0; };
    for (const auto& manager : ADMgrs) {
        // Adverts hold a plain pointer to their manager, so they are unloaded before it is
        // destroyed.
        if (isIdle(manager)) manager->Clear();
    }
    std::erase_if(ADMgrs, isIdle);
}

void ADCenter::MakeRule(const ADCenterConfig::RuleStruct& entry, const SlotsById& slots) {
    std::vector<Ref<ADOuterwear>> found;
    for (const int id : entry.Ads) {
        // Ids without a slot are skipped: a rule for 1, 9 and 2 without a slot 9 gets 1 and 2, in
        // that order. If none remains, the rule is not made.
        if (const Ref<ADOuterwear>* slot = slots.Find(id); slot && *slot) found.push_back(*slot);
    }
    if (found.empty()) return;
    ADRule& rule = *rules.emplace_back(std::make_unique<ADRule>(entry.Id, std::move(found), entry.PlayDur));
    // The lambdas read the centre's own call-backs when a result arrives, so one that is set after
    // the rules were made is still used.
    rule.OnLoadResult = {this, [this](int id, const std::string& error) { OnLoadResult(id, error); }};
    rule.OnPlayResult = {this, [this](int id, const std::string& error) { OnResult(id, error); }};
}

void ADCenter::OnStatisticData(ADMgrType network, ADType type, const std::string& unitId, ADStep step) const {
    if (!icmgr) return;
    // The enums go in as numbers, so reordering `ADType` or `ADStep` changes the keys. The start
    // of a rewarded video's load has type 1 and step 0.
    const std::string key = fmt::format(OnADStatisticFormat, static_cast<int>(network), static_cast<int>(type), unitId,
                                        static_cast<int>(step));
    icmgr->SendEvent(key, InformationCollection::IcSdkEnum::QUV);
}

}  // namespace MKBasic::AD
