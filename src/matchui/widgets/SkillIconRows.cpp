/*
 * Keeps an icon for every skill on both sides and shows those that are equipped or in use.
 * InitData clones them all from one pattern, and Register later reveals the equipped ones and
 * hooks their OnUse to the flash. A derived class calls Select first, which sets the side for
 * ShowInUse and ShowCooldown and makes sure that the latter finds a property.
 */
#include "matchui/widgets/SkillIconRows.h"

#include "data/GameConfigMgr.h"
#include "data/tables/SkillTables.h"
#include "engine/anim/Particles.h"
#include "engine/ui/Control.h"
#include "frame/helpers/Util.h"
#include "game/view/SkillSprites.h"
#include "matchui/widgets/Pop.h"
#include "matchui/widgets/UIGameSkillExplain.h"

namespace Kestova {
namespace {

constexpr float FlashScale = 1.8f;
constexpr float FullOverlay = 0.99f;

}  // namespace

// The node is activated before its particles play. They are searched with inactive ones included,
// so sparks on a hidden child are found too.
void SkillIconRows::IconData::ShowUseEffect() const {
    rectTransform->SetActive(true);
    for (const Ref<Particles>& sparks : rectTransform->GetComponentsInChildren<Particles>(Inactive::Include)) {
        sparks->Play();
    }
    Pop(rectTransform, FlashScale);
}

// The row holds references, so changes made through a copy reach the members. Any chair but Left
// gets the right row, which is why Register and OnUseSkill turn None away first.
SkillIconRows::Row SkillIconRows::RowOf(EPlayerChair chair) {
    if (chair == EPlayerChair::Left) return {LeftSkillPre, LeftIconDic, definLeftSkillList};
    return {RightSkillPre, RightIconDic, definRightSkillList};
}

void SkillIconRows::InitData() {
    const Ref<Node> pattern = LeftIconPar->Child(0);
    pattern->SetActive(false);
    for (const XmlConfig::GameSkill& skill : GameConfigMgr::SkillsUpgrading->GameSkills) {
        AddIcon(EPlayerChair::Left, skill.Kind, skill.unlockExplain, pattern->Clone(LeftIconPar));
        AddIcon(EPlayerChair::Right, skill.Kind, skill.unlockExplain, pattern->Clone(RightIconPar));
    }
}

// Relies on the pattern's layout: child 0 is the icon, child 1 the cooldown overlay, and the root
// carries the plate and the button. The explanation is kept as an id and looked up at the tap.
void SkillIconRows::AddIcon(EPlayerChair chair, int kind, int explanation, const Ref<Node>& root) {
    const IconData data{.kind = kind,
                        .ImageBG = root->GetComponent<Image>(),
                        .icon = root->Child(0)->GetComponent<Image>(),
                        .chair = chair,
                        .rectTransform = root,
                        .pre = root->Child(1)->GetComponent<Image>()};
    root->SetName(std::to_string(kind));
    data.icon->sprite = SkillSprites::LoadIcon(kind);
    data.ImageBG->sprite = SkillSprites::LoadIconBG(kind);
    root->GetComponent<Button>()->onClick.Add(this, [this, icon = data.icon, explanation] {
        Tooltip()->ShowSkillExplain(icon->GetNode(), Util::LoadLibrary(explanation));
    });
    RowOf(chair).IconDic[kind] = data;
}

void SkillIconRows::Register(EPlayerChair chair, int kind, SkillProperty& property) {
    if (chair == EPlayerChair::None) return;
    const Row row = RowOf(chair);
    // Goes on only when the kind was newly added, so that OnUse is not hooked twice and the kind
    // is not listed twice.
    if (!row.preDic.Add(kind, property)) return;
    property.OnUse.Add(this, &SkillIconRows::OnUseSkill);
    row.curSkillList.push_back(kind);
    if (const IconData* icon = row.IconDic.Find(kind)) icon->rectTransform->SetActive(true);
}

void SkillIconRows::OnUseSkill(EPlayerChair chair, int kind) {
    if (chair == EPlayerChair::None) return;
    if (const IconData* icon = RowOf(chair).IconDic.Find(kind)) icon->ShowUseEffect();
}

// None keeps the side chosen last. A property that is already stored is not replaced; the given
// one only fills an empty entry, which the lookup creates if need be.
bool SkillIconRows::Select(EPlayerChair chair, int kind, const Ref<SkillProperty>& property) {
    if (chair != EPlayerChair::None) selected = chair;
    const Row row = RowOf(selected);
    if (!row.IconDic.Contains(kind)) return false;
    if (Ref<SkillProperty>& stored = row.preDic[kind]; !stored) stored = property;
    return true;
}

// Leaves equipped kinds alone. With 1 and 2 equipped and `kinds` holding 2 and 5, only 5 is
// touched: it flashes when it first appears, stays as it is on later calls, and is hidden once it
// drops out of `kinds`.
void SkillIconRows::ShowInUse(const std::vector<int>& kinds) {
    const Row row = RowOf(selected);
    for (const auto& [kind, icon] : row.IconDic) {
        if (std::ranges::count(row.curSkillList, kind) > 0) continue;
        if (std::ranges::count(kinds, kind) == 0) {
            icon.rectTransform->SetActive(false);
        } else if (!icon.rectTransform->IsActiveSelf()) {
            icon.ShowUseEffect();
        }
    }
}

// Needs a Select that returned true for this kind, since both lookups expect an entry. A TimePer
// of 0.25 gives a fill of 0.75.
void SkillIconRows::ShowCooldown(int kind) {
    const Row row = RowOf(selected);
    Image& overlay = *row.IconDic.At(kind).pre;
    overlay.GetNode().SetActive(overlay.fill < FullOverlay);
    overlay.SetFill(1 - row.preDic.At(kind)->TimePer);
}

}  // namespace Kestova
