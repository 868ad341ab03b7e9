/*
 * Draws the player's page from the profile when it starts, and opens smaller windows over it from
 * its buttons. While such a window is up, this page's own mask is hidden.
 */
#include "hall/popups/UIUserPersonal.h"

#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "game/view/SkillSprites.h"
#include "hall/HallTexts.h"
#include "hall/Shortcuts.h"
#include "hall/popups/UIExplain.h"

namespace Kestova {
namespace {

/// The kinds between these two are courts.
constexpr int LastBallKind = 999, FirstRoleKind = 10000;

// The count follows the label directly, so any space between them must come from the language
// table.
void ShowTotal(Text& label, int count) {
    label.SetText(Util::LoadLibrary(HallTexts::Total) + std::to_string(count));
}

}  // namespace

void UIUserPersonal::OnStart() {
    HallPopup::OnStart();
    // The event redraws the name alone. Level, standings and collections are drawn once, at start.
    EventManager::RegisterEvent(EventKey::USER_DATA_Update, {this, &UIUserPersonal::ShowName});

    const PlayerData& profile = Profile();
    head->sprite = SkillSprites::RoleHead(profile.curRoleKind.Value());
    userLevel->SetText(fmt::format("Lv.{}", profile.level.Value()));
    userLevelPre->SetValue(profile.GetExpPre());
    UIGrading->UpdataGradingData(UserData::Instance().GetLocalGameData());
    ShowName();
    ShowStandings();
    ShowCollections();
}

void UIUserPersonal::ShowName() const {
    userName->SetText(Profile().name.Value());
}

void UIUserPersonal::ShowStandings() const {
    const StandingsData& standings = Profile().StandingsData;
    const int64_t played = standings.allGameCounts.Value();
    const int64_t won = standings.winGameCounts.Value();
    allGameCount->SetText(std::to_string(played));
    // Whole percent, rounded down: 2 wins in 3 matches give 200 / 3 = 66%. Multiplying first
    // matters, as 2 / 3 would already be 0. Without a match played the rate is 0%, which also
    // avoids a division by zero.
    winGameCount->SetText(fmt::format("{}%", played > 0 ? 100 * won / played : 0));
    whupCount->SetText(std::to_string(standings.whupCounts.Value()));
    spring->SetText(std::to_string(standings.springCounts.Value()));
    strikeBackCount->SetText(std::to_string(standings.strikeBackCounts.Value()));
}

void UIUserPersonal::ShowCollections() const {
    const UserData& user = UserData::Instance();
    int roles = 0, balls = 0;
    for (const auto& [kind, skin] : user.CurUsableSkinDic) {
        // The table also lists skins the player does not own, so possession is checked before a
        // skin is counted.
        if (skin->isPossess.Value() != 1) continue;
        // Kind 10000 counts as a role and 999 as a ball, while 1000 to 9999 adds to neither.
        if (kind >= FirstRoleKind) ++roles;
        if (kind >= 0 && kind <= LastBallKind) ++balls;
    }
    ShowTotal(*roleSkinCount, roles);
    ShowTotal(*ballSkinCount, balls);
    // Skills are counted by the size of their table, with no check of possession.
    ShowTotal(*skillCount, static_cast<int>(user.CurUsableSkillDic.size()));
}

void UIUserPersonal::OnButton(const std::string& name) {
    if (name == "OpenGradingExplain") LendMaskTo(*UIExplain::Show(HallTexts::AboutGrading));
    if (name == "OpenGameData") LendMaskTo(*UIExplain::Show(HallTexts::AboutStandings));
    if (name == "UINickName") {
        LendMaskTo(*Windows().CreateUIByPath<UIBase>(UIPathDefine::UINickName));
    }
}

// Two masks on top of each other would black the hall out.
void UIUserPersonal::LendMaskTo(UIBase& window) {
    mask->SetActive(false);
    // The mask returns only through the opened window's close event, so each window opened over
    // this page must be passed here.
    window.OnCloseCall.Add(this, [this] { mask->SetActive(true); });
}

}  // namespace Kestova
