/*
 * Builds the analytics backends from the settings assets and passes events on to them. The public
 * senders pack their arguments into one FunctionStruct, and FiltrationSdk alone decides which
 * backends receive it and through which call. The frame, pause and quit hooks go to each backend
 * without regard to any mask. The backends are made once, in Init, and keep the order in which
 * their assets were listed.
 */
#include "services/analytics/ICMgr.h"

#include "engine/assets/FieldReader.h"
#include "services/analytics/IcQuvMgr.h"

namespace InformationCollection {
namespace {

constexpr std::string_view SettingsFolder = "Assets/Resources/InformationCollection";

/// Null for a backend that is switched off.
std::unique_ptr<ICMgrBase> CreateBackend(const XmlElement& settings) {
    if (settings.name != "IcQuvConfig") settings.source.Reject("there is no such analytics backend");
    IC::IcQuv::IcQuvConfig config;
    ReadFields(settings, config);
    // Making an IcQuvMgr already sends its first record, so a backend that is switched off must
    // not even be constructed.
    return config.isEnabled ? std::make_unique<IC::IcQuv::IcQuvMgr>(config) : nullptr;
}

}  // namespace

ICMgr& ICMgr::Creat() {
    if (!ins) {
        const Ref<Node> node = Node::Create("ICMgr");
        node->KeepAcrossScenes();
        // The reference is stored before Init runs, so a call to Creat from within Init would get
        // this object and not make a second one.
        ins = node->AddComponent<ICMgr>();
        ins->Init();
    }
    return *ins;
}

void ICMgr::Init() {
    // Each asset in the folder is read, since whether a backend is enabled stands in the asset
    // itself. A disabled one leaves no entry, so the loops over ICBases need no test for null.
    for (const std::string& path : Content::List(SettingsFolder, ".asset")) {
        if (auto backend = CreateBackend(Content::ReadXml(path))) ICBases.push_back(std::move(backend));
    }
}

void ICMgr::FiltrationSdk(const FunctionStruct& event) const {
    for (const auto& backend : ICBases) {
        const int flag = static_cast<int>(backend->GetIcSdkEnum());
        // All is 0 and has no bit in common with any backend, so it needs its own test. For QUV,
        // whose flag is 1, a mask of 3 gives 3 & 1 = 1 and the event goes out; a mask of 2 gives 0
        // and the backend is skipped.
        if (event.icSdkEnum != IcSdkEnum::All && (static_cast<int>(event.icSdkEnum) & flag) != flag) continue;
        // The form says which fields were filled in; the others hold their defaults and are not
        // read. A new form needs a case here as well as a sender.
        switch (event.form) {
            case FunctionStructEnum::SendEvent_KEY: backend->SendEvent(event.key); break;
            case FunctionStructEnum::SendEvent_KEY_VALUE: backend->SendEvent(event.key, event.value); break;
            case FunctionStructEnum::SendEvent_DICT: backend->SendEvent(event.eventName, event.dict); break;
            case FunctionStructEnum::BuyEvent:
                backend->BuyEvent(event.commodityName, event.price, event.currencyEnum);
                break;
        }
    }
}

void ICMgr::SendEvent(const std::string& key, IcSdkEnum mask) const {
    FiltrationSdk({.form = FunctionStructEnum::SendEvent_KEY, .icSdkEnum = mask, .key = key});
}

void ICMgr::SendEvent(const std::string& key, const std::string& value, IcSdkEnum mask) const {
    FiltrationSdk({.form = FunctionStructEnum::SendEvent_KEY_VALUE, .icSdkEnum = mask, .key = key, .value = value});
}

void ICMgr::SendEvent(const std::string& eventName, const EventValues& values, IcSdkEnum mask) const {
    FiltrationSdk(
        {.form = FunctionStructEnum::SendEvent_DICT, .icSdkEnum = mask, .eventName = eventName, .dict = values});
}

// A backend that does not override BuyEvent inherits an empty one, and the purchase ends there.
void ICMgr::BuyEvent(const std::string& commodityName, float price, IcSdkEnum mask, CurrencyEnum currency) const {
    FiltrationSdk({.form = FunctionStructEnum::BuyEvent,
                   .icSdkEnum = mask,
                   .commodityName = commodityName,
                   .price = price,
                   .currencyEnum = currency});
}

void ICMgr::OnFrame() {
    for (const auto& backend : ICBases) backend->OnUpdate();
}

void ICMgr::OnPause(bool paused) {
    for (const auto& backend : ICBases) backend->OnApplicationPause(paused);
}

// The backends are closed but stay in ICBases.
void ICMgr::OnQuit() {
    for (const auto& backend : ICBases) backend->Close();
}

}  // namespace InformationCollection
