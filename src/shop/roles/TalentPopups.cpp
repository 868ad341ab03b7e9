/*
 * Runs two popups of the talents: a list with details of the tapped entry, and a question that
 * calls back when confirmed. Both are shown by their public method and hide themselves on closing;
 * the list also destroys its rows then, and the question drops its callback.
 */
#include "shop/roles/TalentPopups.h"

#include "data/GameConfigMgr.h"
#include "frame/widgets/UIEffect.h"
#include "frame/windows/UIBase.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"

using namespace Kestova;
using MKBasic::UI::UIBase;

namespace {

constexpr float LockedIconAlpha = 0.5f;

}  // namespace

void RandomWindon::Show(int role, const SpriteAtlas& icons) {
    GetNode().SetActive(true);
    UIBase::PlayScaleAnim(panel);
    const std::vector<const XmlConfig::RandomSkill*> talents = GameConfigMgr::talentCfg->GetRoleSkill(role);
    for (const XmlConfig::RandomSkill* talent : talents) AddRow(*talent, icons.Find(std::to_string(talent->kind)));
    // The first talent's details are shown at once, so the text fits the role before anything is
    // tapped.
    if (!talents.empty()) ShowDetails(*talents.front());
}

void RandomWindon::AddRow(const XmlConfig::RandomSkill& talent, Asset<Sprite> icon) {
    const Ref<Node> row = createItem.emplace_back(copyGo->Clone(content));
    row->SetName(fmt::format("Talent{}", talent.kind));
    row->SetActive(true);
    // The handler keeps a reference to the talent, so the table entry must outlive the row.
    row->GetComponent<Button>()->onClick.Add(this, [this, &talent] { ShowDetails(talent); });

    // A value of 1 counts as locked here, although the field's name suggests the reverse.
    const bool isLocked = talent.unlocked == 1;
    const Ref<Image> picture = row->Require<Image>("skillicon");
    picture->sprite = std::move(icon);
    picture->SetAlpha(isLocked ? LockedIconAlpha : 1);
    for (const char* part : {"skillicon", "farm"}) UIEffect::SetActive(*row->Require(part), isLocked);
    row->Require("Locked")->SetActive(isLocked);
    row->Require("has")->SetActive(Profile().talentSkillData.Owns(talent.roleid, talent.kind));

    const Ref<Text> name = row->Require<Text>("name");
    name->SetText(talent.name.Localised());
    name->color = Util::StrToColor(isLocked ? "#FAFAFA" : "#FFE6CB");
    name->outlineColor = Util::StrToColor(isLocked ? "#3B3B3B" : "#813008");
}

void RandomWindon::ShowDetails(const XmlConfig::RandomSkill& talent) {
    skillName->SetText(talent.name.Localised());
    Grade->SetText(Phrase(GrowthText::TalentGrade, talent.grade));
    Introduce->SetText(talent.intrduce.Localised());
}

void RandomWindon::Close() {
    PlayClickAudio();
    GetNode().SetActive(false);
    // The list is emptied as its rows are destroyed, so the next Show, which only appends, starts
    // from none.
    for (const Ref<Node>& row : std::exchange(createItem, {})) row->Destroy();
}

void RandomSkillWin::OnCreate() {
    cancel->onClick.Add(this, &RandomSkillWin::Close);
    confirm->onClick.Add(this, [this] {
        // Must run before Close, which clears the callback.
        confirmed();
        Close();
    });
}

// The price alone picks the wording and the face: 0 gives the first-roll question and the free
// face, 100 the roll-again question and the priced one.
void RandomSkillWin::Ask(int price, Action onConfirm) {
    GetNode().SetActive(true);
    UIBase::PlayScaleAnim(panel);
    confirmed = std::move(onConfirm);
    confirm->GetNode().Child(0)->SetActive(price > 0);
    confirm->GetNode().Child(1)->SetActive(price <= 0);
    showTxt->SetText(Phrase(price > 0 ? GrowthText::AskRollAgain : GrowthText::AskFirstRoll));
    GoldTxt->SetText(std::to_string(price));
}

void RandomSkillWin::Close() {
    confirmed = nullptr;
    PlayClickAudio();
    GetNode().SetActive(false);
}
