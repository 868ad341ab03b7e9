/*
 * Draws a role's talent slots and runs the timed roll that fills one of them. A tap goes through
 * AskToRoll to a prompt, whose consent calls StartRoll; that picks the result at once, OnFrame
 * then shows passing faces, and FinishRoll charges and stores. The optional roll holds this state,
 * and only one can run at a time. Drawing is not read-only: it also writes fixed talents into the
 * profile.
 */
#include "shop/roles/Window_Skill.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "game/GameMgr.h"
#include "game/popups/RoleGrade.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/roles/TalentPopups.h"

using namespace Kestova;

namespace {

/// In place of a slot's price.
constexpr int FixedSlot = 1;
// The ninth tick ends the roll after eight faces, so it takes about 9 * 0.2 = 1.8 seconds.
constexpr int PassingFaces = 8;
constexpr float FaceSeconds = 0.2f;
// Shorter than FaceSeconds, so a face is fully visible before the next replaces it.
constexpr float FaceFadeSeconds = 0.1f;

TalentSkillData& Talents() {
    return Profile().talentSkillData;
}

// Shows the toast itself, so a caller only has to stop on false.
bool CanPay(int coupons) {
    if (Profile().playerCoupon.Value() >= coupons) return true;
    Toast(GrowthText::CouponsShort);
    return false;
}

}  // namespace

void Window_Skill::SetUp() {
    ShowSkillBtn->onClick.Add(this, [this] {
        PlayClickAudio();
        randomWin->Show(Role(), *tanlAtlas);
    });
    for (int position = 0; position < std::ssize(skillGrades); ++position) {
        skillGrades[position]->onClick.Add(this, [this, position] { AskToRoll(position); });
    }
}

const XmlConfig::Talent& Window_Skill::Slots() const {
    const XmlConfig::Talent* slots = GameConfigMgr::talentCfg->GetTalentByRoleID(Role());
    if (!slots) Fail("role {} has no talent slots", Role());
    return *slots;
}

void Window_Skill::Draw() {
    const std::vector<std::string>& openingGrades = Slots().SkillOpenGrade;
    bool isAnyClosed = false;
    for (int position = 0; position < std::ssize(skillGrades); ++position) {
        Node& slot = skillGrades[position]->GetNode();
        // Buttons beyond the role's list are hidden: with four opening grades, positions 4 and up
        // go. The other per-slot lists are read with at(), so they must be as long as this one.
        slot.SetActive(position < std::ssize(openingGrades));
        if (!slot.IsActiveSelf()) continue;

        const bool isOpen = RoleGrade::GetRoleCurGrade(Role()) >= RoleGrade::CanverGrade(openingGrades[position]);
        const Ref<Text> hint = slot.Require<Text>("unLock");
        hint->SetText(Phrase(GrowthText::OpensAtGrade, openingGrades[position]));
        // Only the first closed slot tells its grade. With open, closed, closed, the hint shows on
        // the second slot, which is why isAnyClosed is updated after this line.
        hint->GetNode().SetActive(!isOpen && !isAnyClosed);
        isAnyClosed |= !isOpen;
        DrawSlot(position, isOpen);
    }
}

void Window_Skill::DrawSlot(int position, bool isOpen) {
    const bool isFixed = Slots().IsFixedSkill.at(position) == FixedSlot;
    // A fixed talent is never rolled; it enters the profile here, whenever its open slot is drawn.
    if (isOpen && isFixed) Talents().SetSkill(Role(), Slots().FixedSkillID.at(position), position);

    const bool canRoll = isOpen && !isFixed;
    const Node& slot = skillGrades[position]->GetNode();
    skillGrades[position]->SetEnabled(canRoll);
    slot.Require<Image>("farm")->sprite = tanlAtlas->Find(canRoll ? "farm_1" : "farm_0");
    slot.Require<Text>("farm/name")->SetText(Slots().skillName.at(position).Localised());
    slot.Require<Image>("Next")->sprite = tanlAtlas->Find(isOpen ? "jt1" : "jt2");
    // A closed fixed slot shows no lock, only its talent's icon with the effect on.
    slot.Require("Lock")->SetActive(!isOpen && !isFixed);
    slot.Require<Image>("skillicon")->sprite = IconOf(position);
    UIEffect::SetActive(*slot.Require("skillicon"), !isOpen);
}

Asset<Sprite> Window_Skill::IconOf(int position) const {
    if (Slots().IsFixedSkill.at(position) == FixedSlot) {
        return spriteAtlas->Find(fmt::format("{0}-{1}", Slots().kind, Slots().FixedSkillID.at(position)));
    }
    // An empty slot has no item and gets the placeholder icon.
    const Ref<TalentItem> talent = Talents().GetSkillByPos(Role(), position);
    return tanlAtlas->Find(talent ? std::to_string(talent->talentSkillID.Value()) : "icon_Null");
}

void Window_Skill::AskToRoll(int position) {
    PlayClickAudio();
    if (roll) return;
    // The first talent in a slot is free. If the table says 30, an empty slot asks 0 and a filled
    // one 30. The value is a price here because fixed slots have their buttons disabled.
    const int price = Talents().GetSkillByPos(Role(), position) ? Slots().IsFixedSkill.at(position) : 0;
    randomSkill->Ask(price, {this, [this, position, price] { StartRoll(position, price); }});
}

void Window_Skill::StartRoll(int position, int price) {
    std::vector<const XmlConfig::RandomSkill*> candidates = GameConfigMgr::talentCfg->GetRoleSkill(Role());
    // Leaves out talents whose unlocked is not 0 and those the role owns, so a roll cannot give a
    // duplicate.
    std::erase_if(candidates, [this](const XmlConfig::RandomSkill* talent) {
        return talent->unlocked != 0 || Talents().Owns(Role(), talent->kind);
    });
    if (candidates.empty()) return Toast(GrowthText::NoTalentLeft);
    // Only a check; nothing is charged until FinishRoll.
    if (!CanPay(price)) return;
    // The result is settled before the first face appears. The role is stored too, since another
    // may be selected before the end.
    roll = Roll{.role = Role(),
                .poss = position,
                .price = price,
                .revalue = Random::Pick(candidates)->kind,
                .time = FaceSeconds};
}

void Window_Skill::OnFrame() {
    if (!roll || (roll->time -= Time::Delta()) > 0) return;
    roll->time = FaceSeconds;
    if (roll->rangeCount++ == PassingFaces) return FinishRoll();
    // Passing faces come from the role's whole list, owned talents included, and have no bearing
    // on the result.
    const std::vector<const XmlConfig::RandomSkill*> ranSkills = GameConfigMgr::talentCfg->GetRoleSkill(roll->role);
    ShowFace(Random::Pick(ranSkills)->kind);
}

void Window_Skill::ShowFace(int talent) {
    // The buttons now show another role, so the picture is skipped while the roll itself goes on.
    if (roll->role != Role()) return;
    const Ref<Image> image = skillGrades[roll->poss]->GetNode().Require<Image>("skillicon");
    image->sprite = tanlAtlas->Find(std::to_string(talent));
    image->SetAlpha(0);
    Tweens::Fade(image, 1, FaceFadeSeconds);
}

// The coupons may have gone on a role while the roll ran.
void Window_Skill::FinishRoll() {
    if (CanPay(roll->price)) {
        ShowFace(roll->revalue);
        Talents().SetSkill(roll->role, roll->revalue, roll->poss);
        if (roll->price > 0) UserData::Instance().UpdateCoupon(-roll->price);
        GameMgr::Report("rand_skill");
    }
    // Cleared whether or not the payment went through, so a new roll can start. Draw then replaces
    // the last passing face with the icon of what the profile holds.
    roll.reset();
    Draw();
}
