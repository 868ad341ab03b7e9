/*
 * Runs the role preview from opening to closing. SetData stores the offer and writes its texts and
 * bars; OnEnter then opens the panel, and OnSwitch brings in the figure and animates what SetData
 * wrote. SetData must therefore come before OnEnter. The timed steps are routines that opening and
 * closing both stop, and `state` is true from OnEnter until OnExit.
 */
#include "shop/store/UIPersonalRole.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/helpers/Util.h"
#include "frame/widgets/UIEffect.h"
#include "hall/MenuMotion.h"
#include "hall/Shortcuts.h"
#include "shop/store/ShopTexts.h"
#include "shop/store/UIShop.h"

namespace Kestova {
namespace {

constexpr float QuickSeconds = 0.25f;
constexpr float SlowSeconds = 0.35f;
constexpr int FramesBeforeTexts = 5;
constexpr int FramesBeforeBars = 20;

}  // namespace

void UIPersonalRole::OnInit() {
    // The shop is used at once on the next line, so this panel has to sit below a UIShop.
    uIShop = GetNode().GetComponentInParent<UIShop>();
    uIShop->OnADCallBackEvent.Add(this, &UIPersonalRole::OnADCallBackEvent);
    buyBT->onClick.Add(this, &UIPersonalRole::OnBuyEvent);
}

void UIPersonalRole::SetData(const XmlConfig::GameStore& row) {
    storeData = &row;
    const XmlConfig::RoleXml& roleXml = GameConfigMgr::GetRoleConfig(row.shopKind).role;
    roleName->SetText(roleXml.name.Localised());
    // A role without an entry here gets empty texts instead of those of the role shown before.
    const auto* ultimate = GameConfigMgr::SkillsUpgrading->GameSkillDic.Find(row.shopKind);
    ultimateSkillName->SetText(ultimate ? Util::LoadLibrary((*ultimate)->name) : "");
    ultimateSkill->SetText(ultimate ? Util::ConfigToColorStr(Util::LoadLibrary((*ultimate)->unlockExplain)) : "");
    // FillIn reads these three values back as the ends of its tweens, so they must be set before
    // OnSwitch.
    moveSpeed->SetValue(roleXml.PersonalDataPer.x);
    attackRange->SetValue(roleXml.PersonalDataPer.y);
    stamina->SetValue(roleXml.PersonalDataPer.z);
}

bool UIPersonalRole::IsUsable() const {
    return static_cast<bool>(UserData::Instance().GetProbationSkin(storeData->shopKind));
}

void UIPersonalRole::SetBuyData() const {
    const bool isInUse = UIShop::IsInUse(*storeData);
    useRectType->GetNode().SetActive(IsUsable());
    useRectType->SetText(Util::LoadLibrary(isInUse ? ShopTexts::InUse : ShopTexts::Use));
    buyBT->GetNode().GetComponent<UIEffect>()->SetEnabled(isInUse);
    // The price faces and the use label take turns: a role the player holds shows no price.
    IsUsable() ? price->Hide() : price->Show(*storeData);
}

void UIPersonalRole::OnBuyEvent() {
    // When UseShop succeeds, the purchase is never tried. Otherwise a successful purchase is
    // followed by a second UseShop, so a role just bought is put to use by the same click.
    if (!UIShop::UseShop(*storeData) && uIShop->BuyShop(*storeData, 1)) {
        Run(OnBuyRole());
        UIShop::UseShop(*storeData);
    }
    SetBuyData();
    PlayClickAudio();
}

void UIPersonalRole::OnADCallBackEvent(int kind) {
    // Adverts for other roles are reported here too. Testing `state` first also keeps storeData
    // from being read before any offer was set.
    if (!state || kind != storeData->shopKind) return;
    // With a price of 3 adverts, the first two only redraw the button, and the third buys the
    // role.
    if (UserData::Instance().GetSkinAdCount(kind) == storeData->value.at(0)) OnBuyEvent();
    SetBuyData();
}

Routine UIPersonalRole::OnBuyRole() {
    PlayRoleUnlock(podium);
    co_await Seconds(UnlockBurstSeconds);
    // The panel may have lost its figure during the wait. Growing it again also works out the grey
    // anew, now that the role is held.
    if (curRole) GrowRole();
}

void UIPersonalRole::OnEnter() {
    GetNode().SetActive(true);
    // A FadeOut still waiting from a quick close would remove the figure and switch the node off
    // again. This has to precede the routines started below, which it would stop as well.
    StopRoutines();
    state = true;
    SetBuyData();
    Run(FadeIn());
    OnSwitch();
    PlayClickAudio();
}

Routine UIPersonalRole::FadeIn() {
    for (const Ref<CanvasGroup>& faded : {group, buyBTGroup}) {
        Tweens::Kill(faded);
        faded->alpha = 0;
    }
    Tweens::Fade(ImageBG, 1, SlowSeconds);
    Tweens::Fade(buyBTGroup, 1, QuickSeconds);
    co_await Frames(2);
    Tweens::Fade(group, 1, QuickSeconds);
}

void UIPersonalRole::OnSwitch() {
    // While the panel is closed a switch does nothing; OnEnter calls this again once `state` is
    // set.
    if (!state) return;
    Run(BringRole());
    animtor->SetEnabled(true);
    animtor->Play("UIPersonalRole", 0);
    Run(FillIn());
}

Routine UIPersonalRole::FillIn() {
    constexpr float IconDelay = 0.3f;
    // Each text is typed towards what it holds now, so SetData must have written it. The delay is
    // five frames at the current frame time, about 0.08 s at 60 frames a second.
    for (const Ref<Text>& text : fixationText)
        TypeOut(text, text->GetText(), SlowSeconds).SetDelay(FramesBeforeTexts * Time::Delta());
    skillIcon->sprite = uIShop->GetRoleSkill(storeData->shopKind, 1);
    skillIcon->SetAlpha(0);
    Tweens::Fade(skillIcon, 1, SlowSeconds).SetDelay(IconDelay);

    const std::array bars{moveSpeed, attackRange, stamina};
    // The values are taken before the loop below sets the bars to 0; afterwards the targets would
    // be lost.
    const Vector3 values(moveSpeed->Value(), attackRange->Value(), stamina->Value());
    for (const Ref<Slider>& bar : bars) bar->SetValue(0);
    co_await Frames(FramesBeforeBars);
    for (int index = 0; index < std::ssize(bars); ++index)
        Tweens::Value(bars[index], 0, values[index], QuickSeconds, {bars[index].Get(), &Slider::SetValue});
}

Routine UIPersonalRole::BringRole() {
    RemoveRole();
    co_await Frames(FramesBeforeTexts);
    curRole = MakeRoleFigure(storeData->shopKind);
    curRole->SetPosition(podium);
    GrowRole();
}

/// Grey for as long as the player does not hold it.
void UIPersonalRole::GrowRole() const {
    UIEffect::SetActive(*curRole, !IsUsable());
    GrowRoleFigure(*curRole);
}

void UIPersonalRole::RemoveRole() const {
    if (curRole) curRole->Destroy();
}

void UIPersonalRole::OnExit() {
    state = false;
    animtor->SetEnabled(false);
    // This also ends a BringRole still in its wait, which would otherwise put a figure on the
    // podium after closing. FadeOut is started only afterwards, so that it survives.
    StopRoutines();
    // The typing runs as tweens on the texts, not as routines, so it needs stopping separately.
    for (const Ref<Text>& text : fixationText) Tweens::Kill(text);
    Run(FadeOut());
}

Routine UIPersonalRole::FadeOut() {
    Tweens::Kill(group);
    Tweens::Fade(buyBTGroup, 0, 0.1f);
    Tweens::Fade(group, 0, 0.15f);
    // The wait outlasts both fades, 0.1 s and 0.15 s, so the node goes inactive only once they are
    // done.
    co_await Seconds(0.2f);
    RemoveRole();
    GetNode().SetActive(false);
}

}  // namespace Kestova
