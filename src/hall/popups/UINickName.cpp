/*
 * Takes a new name through the checks, sends it to the web side and raises the rename event
 * itself. OnRenamed listens to that event, and there the name is stored, the day is recorded and
 * the window closes.
 */
#include "hall/popups/UINickName.h"

#include "data/GameConfigMgr.h"
#include "data/TimeTool.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "game/GameMgr.h"
#include "hall/HallTexts.h"
#include "hall/Toasts.h"
#include "services/web/RankConnect.h"

namespace Kestova {
namespace {

/// In UTF-16 units.
constexpr size_t LongestName = 6;
constexpr int EitherGender = -1;

}  // namespace

bool UINickName::IsMeetChange() {
    // A date that is missing or unreadable counts as no rename, so the player may change the name.
    const std::optional<DateTime> last = DateTime::TryParse(SettingsStore::Current().GetString(UINickNameLastTime));
    return !last || !TimeTool::IsSameDay(*last, UserData::GetToDay());
}

void UINickName::OnStart() {
    HallPopup::OnStart();
    confirmButton->onClick.Add(this, &UINickName::Rename);
    randomButton->onClick.Add(this, &UINickName::DrawName);
    inputField->SetValue(RankConnect::NickName());
    GameMgr::Instance().RankConnect->changeName.Add(this, &UINickName::OnRenamed);
}

void UINickName::OnDestroy() {
    if (!IsSweptAway()) UserData::UpdateRoleData();
}

void UINickName::DrawName() {
    inputField->SetValue(GameConfigMgr::RandomName->GetAllName(EitherGender));
}

// The first fault found is the one reported. The day's limit comes before the checks on the name,
// so after a rename today no other fault is shown.
std::optional<int> UINickName::FaultOf(const std::string& name) {
    if (!IsMeetChange()) return HallTexts::RenamedToday;
    if (name == RankConnect::NickName()) return HallTexts::NameUnchanged;
    if (Trim(name).empty()) return HallTexts::NameMissing;
    // The untrimmed name is measured, so outer spaces count. A character that needs a surrogate
    // pair counts as two, and three of them fill the six units.
    if (ToUtf16(name).size() > LongestName) return HallTexts::NameTooLong;
    if (!GameMgr::Instance().CheckName(name)) return HallTexts::NameBanned;
    return std::nullopt;
}

// The new name holds at once, whatever the web side answers.
void UINickName::Rename() {
    const std::string name = inputField->Value();
    if (const std::optional<int> fault = FaultOf(name)) return Toast(*fault);
    RankConnect& ranks = *GameMgr::Instance().RankConnect;
    ranks.ChangeName(name);
    // This call raises the event, unlike ChangeName above, and so runs OnRenamed.
    ranks.changeName(name);
}

void UINickName::OnRenamed(const std::string& name) {
    RankConnect::SetNickName(name);
    Toast(HallTexts::Renamed, 1);
    SettingsStore::Current().SetString(UINickNameLastTime, UserData::GetToDay().ToString());
    Close();
}

}  // namespace Kestova
