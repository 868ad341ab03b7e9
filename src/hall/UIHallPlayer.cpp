// What the hall shows of the player: name and purse, badge, skills and role.

#include "data/profile/UserData.h"
#include "engine/scene/Collider.h"
#include "game/popups/RoleGrade.h"
#include "game/view/CameraControl.h"
#include "game/view/PlayerHallAnim.h"
#include "game/view/RoleShadow.h"
#include "game/view/SkillSprites.h"
#include "hall/MenuMotion.h"
#include "hall/Shortcuts.h"
#include "hall/UIHall.h"
#include "hall/league/UIGradingView.h"

namespace Kestova {
namespace {

// The wait between the old role's going and the new one's coming, in rendered frames.
constexpr int FramesToRole = 5;

/// False for an empty place.
bool ShowEquipped(Node& frame, Image& icon, int kind) {
    // `ShowSkills` passes kind 0 for a slot without a skill. The frame is then hidden because no
    // icon comes back, so a kind whose icon is lacking counts as an empty place too.
    icon.sprite = SkillSprites::LoadIcon(kind);
    icon.GetNode().Parent()->GetComponent<Image>()->sprite = SkillSprites::LoadIconBG(kind);
    frame.SetActive(icon.sprite != nullptr);
    return frame.IsActiveSelf();
}

}  // namespace

// The texts are written once and don't follow the profile, so a change of name, level or purse
// shows only after another call.
void UIHall::ShowHeader() const {
    const PlayerData& profile = Profile();
    playerName->SetText(profile.name.Value());
    playerLevel->SetText(fmt::format("Lv.{}", profile.level.Value()));
    playerExp->SetValue(profile.GetExpPre());
    playerGold->SetText(std::to_string(profile.playerGold.Value()));
    playerCoupon->SetText(std::to_string(profile.playerCoupon.Value()));
}

void UIHall::ShowGrading() const {
    if (GradingCode->GetNode().IsActive()) GradingCode->UpdataGradingData(UserData::Instance().GetLocalGameData());
}

void UIHall::ShowRedPoints() const {
    UserData& user = UserData::Instance();
    // The red point must stay the first child of the "Skill" and "Task" buttons, as it is reached
    // by index there. On "GradingRewards" it is found by name.
    ButtonNode("Skill").Child(0)->SetActive(user.DetectionSkillUnlock());
    ButtonNode("Task").Child(0)->SetActive(user.taskLocalData.ShowRedPoint());
    ButtonNode("GradingRewards").Require("RedPoint")->SetActive(UIGradingView::HasDueReward());
}

void UIHall::ShowSkills() const {
    const int kind = Profile().curRoleKind.Value();
    roleSkill->sprite = SkillSprites::Ultimate(*skillAtlas, kind, RoleGrade::GetRoleSkillGrade(kind));
    // What the role carries now, in the order of its slots, as the skills window shows it.
    const std::vector<int> equipped = Profile().skillSlotsData.GetSkills(kind);
    // A role may carry fewer skills than there are slots. With one skill equipped, `slot(0)` gives
    // its kind and `slot(1)` gives 0.
    const auto slot = [&equipped](size_t place) { return place < equipped.size() ? equipped[place] : 0; };
    // Both results are stored before they are combined. Written straight into the `||` below, the
    // second call would be skipped whenever the first slot is filled, and its icon would go stale.
    const bool hasMedium = ShowEquipped(*curMediumSkillRect, *curMediumSkill, slot(0));
    const bool hasCommon = ShowEquipped(*curCommonSkillRect, *curCommonSkill, slot(1));
    rightSkillRoot->SetActive(hasMedium || hasCommon);
}

void UIHall::ShowRole() {
    const int kind = Profile().curRoleKind.Value();
    // `curRoleKind` starts at 0, so the first call gets past this for any other kind. Later calls
    // with the same role leave the figure alone.
    if (kind == curRoleKind) return;
    curRoleKind = kind;
    if (curRole) curRole->DestroyNow();
    roleHead->sprite = SkillSprites::RoleHead(kind);
    // When the role changes twice within the wait, the first arrival must not finish: it would put
    // up a second figure, and `curRole` could hold only one of them.
    roleArrival.Stop();
    roleArrival = Run(BringOnRole());
}

Routine UIHall::BringOnRole() {
    co_await Frames(FramesToRole);
    curRole = MakeRoleFigure(curRoleKind);
    curRoleCode = curRole->GetComponent<PlayerHallAnim>();
    // The order of children matters here: the figure's second and the background's third are
    // handed to the shadow.
    curRole->AddComponent<RoleShadow>()->SetData(curRole, curRole->Child(1), SiteBG->Child(2));
    GrowRoleFigure(*curRole);
}

void UIHall::TapRole(Node&, const PointerEvent& pointer) const {
    // A tap may fall in the gap while the next role is still on its way.
    if (!curRole) return;
    const Vector3 point = CameraControl::Instance().ModelCamera->ScreenToWorld({pointer.position, 0});
    // Only colliders within the figure's own tree count, so others at the same point can't set off
    // the animation.
    const auto isOfRole = [this](const Collider& collider) { return collider.GetNode().IsWithin(*curRole); };
    if (ColliderAt(Vector2(point), isOfRole)) curRoleCode->PlayAnim();
}

}  // namespace Kestova
