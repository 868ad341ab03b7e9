/*
 * Fills a window with rows cloned from templates: one per cheat, per play value and per stack of
 * goods. The caption ties a cheat's button to its action, as OnClick looks the clicked name up in
 * EventDic. The role is read once on creation, and the value rows are not refreshed when a cheat
 * changes the profile.
 */
#include "devtools/GameWG.h"

#include "data/GameConfigMgr.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "game/MatchEnums.h"
#include "game/popups/UIBaseBTList.h"
#include "hall/Shortcuts.h"
#include "shop/store/UIShop.h"

namespace Kestova {
namespace {

/// The captions follow one another in the language table.
constexpr int FirstCaption = 6210;

UserData& User() {
    return UserData::Instance();
}

void AddRow(const Node& model, const std::string& name, std::string text) {
    // The copy becomes a sibling of its template and is switched on explicitly, so the template
    // itself can stay inactive.
    const Ref<Node> row = model.Clone(model.Parent());
    row->SetName(name);
    row->SetActive(true);
    row->GetComponentInChildren<Text>()->SetText(std::move(text));
}

void AddValue(const Node& model, std::string_view name, const auto& value) {
    AddRow(model, std::string(name), fmt::format("[{0}:{1}]", name, value));
}

// Offline the profile goes with the rest, and must not be written on as if it were still there.
void ClearDevice() {
    // The store is emptied before the logon is repeated, so nothing the logon may read from it is
    // left over.
    SettingsStore::Current().DeleteAll();
    User().OnLogon(User().userInfoFromServer);
    UserData::UpdateRoleData();
}

}  // namespace

void GameWG::OnCreate() {
    const int role = Profile().curRoleKind.Value();
    AddCheats(role);
    ListPlayValues(role);
    ListGoods();
    GetNode().AddComponent<UIBaseBTList>()->OnClick = {this, &GameWG::OnClick};
}

void GameWG::AddCheats(int role) {
    // The order is tied to the language table: the first cheat takes row 6210 as its caption and
    // the ninth takes 6218. A cheat inserted in the middle shifts the captions of those after it.
    // The deductions stop at zero, so with 30 gold the second cheat takes 30 and not 100.
    const std::vector<Action> cheats{
        [] { User().UpdateGold(10000); },
        [] { User().UpdateGold(-std::min(100, Profile().playerGold.Value())); },
        [] { User().UpdateCoupon(10000); },
        [] { User().UpdateCoupon(-std::min(100, Profile().playerCoupon.Value())); },
        [] { User().AddGradingLevel(); },
        [] { User().MinusGradingLevel(); },
        [] { User().PlayersUpgrade(200); },
        [role] { GrowSysHelper::AddRoleExp(Profile().GrowupData, role, 10000); },
        &ClearDevice,
    };
    for (int index = 0; index < std::ssize(cheats); ++index) {
        const std::string caption = Util::LoadLibrary(FirstCaption + index);
        // Captions must differ, since each is the key of its action and the name of its button.
        EventDic.Add(caption, cheats[index]);
        AddRow(*BT, caption, caption);
    }
}

void GameWG::ListPlayValues(int role) const {
    auto list = [this](std::string_view name, auto value) { AddValue(*roleData, name, value); };
    // Fields calls the lambda with each name and value, so a field added there shows up here
    // without a change.
    GrowSysHelper::GetRoleThirdOrder(role).Fields(list);
}

void GameWG::ListGoods() const {
    for (const Ref<GoodsItem>& stack : Profile().goodsDatas.ToList()) {
        const int id = stack->id.Value();
        const XmlConfig::Good* good = GameConfigMgr::GoodCfg->GetGoodByID(id);
        // Goods that the table doesn't know are listed by their id.
        AddValue(*goodItem, good ? good->name.Localised() : std::to_string(id), stack->count.Value());
    }
}

void GameWG::OnClick(Node&, const std::string& name) {
    // Names without a cheat are ignored.
    if (EventDic.Contains(name)) EventDic.At(name)();
}

void GameWG::Receive(std::string_view message, std::string_view) {
    if (message == "AAAAAA") AAAAAA();
    if (message == "Close") Close();
}

void GameWG::AAAAAA() {
    // Posts the event for an advert's callback with the box reward as its type, so the listeners
    // run without an advert being shown.
    EventMessageArgs values("index", 0);
    values.AddOrReplaceMessage("EADTypeKestova", EADTypeKestova::BoxReward);
    values.AddOrReplaceMessage("args", UIShop::BoxAdvert);
    EventManager::PostEvent(EventKey::Game_AD_PlayCallBack, values);
}

}  // namespace Kestova
