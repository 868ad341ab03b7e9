/*
 * Runs the shop window: its tabs of lists, the role preview that slides them aside, the balances
 * and a passing hint. OnCreate finds the parts and subscribes; OnStart opens the remembered tab,
 * and OnValueChanged handles each later change, filling a list on its first visit and telling its
 * cells to redraw. A preview is open while `curPersonal` is set, and `previewChange` holds its
 * latest transition, so that opening and closing can cut each other short.
 */
#include "shop/store/UIShop.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "engine/ui/Layout.h"
#include "frame/helpers/Util.h"
#include "frame/widgets/UIToolTipData.h"
#include "game/GameMgr.h"
#include "game/view/SceneryPaths.h"
#include "hall/MenuMotion.h"
#include "hall/Shortcuts.h"
#include "shop/store/UIPersonalBase.h"
#include "shop/store/UIPropBuyWin.h"
#include "shop/store/UIShopBoxItem.h"
#include "shop/store/UIShopItem.h"
#include "shop/store/UIShopPropItem.h"

namespace Kestova {
namespace {

using XmlConfig::GameStore;

// These values are the sibling indices of both the toggles and the lists, so their order must
// match the nodes.
enum Tab { Boxes, Roles, Balls, Goods };

constexpr float ListsAtRest = 125;
constexpr float ListsAside = 719;
constexpr float BackdropDimming = 0.4f;
constexpr float PreviewInSeconds = 0.35f;
constexpr float PreviewOutSeconds = 0.15f;
constexpr float HintFadeSeconds = 0.25f;
constexpr float HintSeconds = 1;

/// The shop opens on the tab that it last showed.
struct Remembered {
    int index = Boxes;
};

std::vector<const GameStore*> OffersOf(std::string_view type) {
    const auto* offers = GameConfigMgr::GameData->GameStoreDic.Find(std::string(type));
    return offers ? *offers : std::vector<const GameStore*>{};
}

std::vector<const XmlConfig::ShopListStruct*> AllBoxes() {
    std::vector<const XmlConfig::ShopListStruct*> boxes;
    // Without the box table the tab is simply empty.
    if (!GameConfigMgr::ShoppingBox) return boxes;
    for (const XmlConfig::ShopListStruct& box : GameConfigMgr::ShoppingBox->shopListStructs) boxes.push_back(&box);
    return boxes;
}

template <class Cell, class Row>
void Fill(RecyclingList& list, const std::vector<const Row*>& rows) {
    // The callback holds its own copy of the row pointers, because the list can call it after this
    // function and its argument are gone.
    list.Show(static_cast<int>(rows.size()),
              [rows](Node& cell, int item) { cell.GetComponent<Cell>()->Show(*rows.at(item)); });
}

void ShowAmount(Text& text, Node& effect, int amount) {
    const std::string digits = std::to_string(amount);
    // Profile updates also come when this balance has not moved; leaving here keeps the effect for
    // real changes.
    if (text.GetText() == digits) return;
    Replay(effect);
    text.SetText(digits);
}

}  // namespace

void UIShop::OnCreate() {
    // The parts must be found before subscribing, since the update handler writes to the balance
    // texts.
    FindParts();
    EventManager::RegisterEvent(EventKey::USER_DATA_Update, {this, [this] { UserDataUpdate(Profile()); }});
    skinAdvert.Listen({this, &UIShop::OnSkinAdvertWatched});
    boxAdvert.Listen({this, &UIShop::OnBoxAdvertWatched});
    skinAdvert.Load();
    SiteBG = GameMgr::Instance().Assets->Load<Template>(std::string(SceneryPaths::Gym))->Instantiate();
    Util::SetTransformDefinLocal(*SiteBG);
}

void UIShop::FindParts() {
    const Node& root = GetNode();
    itemList = root.Require("Center/ItemRoot")->Children();
    toggles = root.Require("Left/Menu/Viewport/Content")->GetComponentsInChildren<Toggle>();
    goldText = root.Require<Text>("RightUp/Gold/Text");
    couponText = root.Require<Text>("RightUp/Coupon/Text");
    hintWindow = root.Require("Window/Window");
    hintWindowText = hintWindow->Require<Text>("Text");
    // Both panels can be inactive at this point, and a search without Inactive::Include could miss
    // them.
    buyWin = root.GetComponentInChildren<UIPropBuyWin>(Inactive::Include);
    rolePersonal = root.GetComponentInChildren<UIPersonalBase>(Inactive::Include);
}

void UIShop::OnStart() {
    // No handler is attached yet, so this only sets the toggle. The direct call below then opens
    // the tab, with `isfirst` keeping the click silent.
    toggles.at(PerRun<Remembered>().index)->SetOn(true);
    OnValueChanged(PerRun<Remembered>().index, true, true);
    for (const Ref<Toggle>& toggle : toggles) {
        const int tab = toggle->GetNode().SiblingIndex();
        toggle->onChange.Add(this, [this, tab](bool isOn) { OnValueChanged(tab, isOn, false); });
    }
    GetNode().Require<Button>("LeftUp/Return")->onClick.Add(this, &UIShop::OnReturn);
    UserDataUpdate(Profile());
    GameMgr::Report("Shop");
}

void UIShop::OnDestroy() {
    // The scenery was instantiated in OnCreate without being given a parent, so it is removed here
    // explicitly.
    if (SiteBG) SiteBG->DestroyNow();
}

void UIShop::OnValueChanged(int tab, bool isOn, bool isfirst) {
    // A change of tab also reports the toggle that went off; only the one that went on matters.
    if (!isOn) return;
    // Choosing the open tab again only closes the preview and leaves the list as it is.
    if (tab == lastIndex) {
        ExitPersonal();
        return;
    }
    for (const Ref<Node>& list : itemList) list->SetActive(list->SiblingIndex() == tab);
    ColseHintImg();
    lastIndex = PerRun<Remembered>().index = tab;
    SetListData(tab);
    // The game keeps one advert ready, and the boxes have asked for theirs since the shop opened.
    if (tab != Boxes) skinAdvert.Load();
    // When a preview was open, ShowListsAgain posts this event once the lists are back, so it is
    // posted here only when there was none.
    if (!ExitPersonal()) EventManager::PostEvent(EventKey::UIShop_OnItemViewChange);
    if (!isfirst) PlayClickAudio();
}

void UIShop::SetListData(int tab) {
    RecyclingList& list = *itemList.at(tab)->GetComponent<RecyclingList>();
    // A list is filled once. On later visits its cells stay and redraw through the view-change
    // event.
    if (list.Count() > 0) return;
    switch (tab) {
        case Boxes: return Fill<UIShopBoxItem>(list, AllBoxes());
        case Roles: return Fill<UIShopItem>(list, OffersOf(GameStore::ShopType_Role));
        case Balls: return Fill<UIShopItem>(list, OffersOf(GameStore::ShopType_Ball));
        case Goods: return Fill<UIShopPropItem>(list, OffersOf(GameStore::ShopType_Prop));
    }
}

void UIShop::UserDataUpdate(const PlayerData& record) const {
    ShowAmount(*goldText, *goldEffect, record.playerGold.Value());
    ShowAmount(*couponText, *couponEffect, record.playerCoupon.Value());
    // An update can arrive before OnStart has opened a tab, when there is no list to index.
    if (lastIndex < 0) return;
    // Only the open tab's cells are updated; those of other tabs redraw when their list comes
    // back.
    for (const Ref<ShopCell>& cell : itemList.at(lastIndex)->GetComponentsInChildren<ShopCell>()) cell->ShowPrices();
}

void UIShop::OnReturn() {
    // With a preview open, the first press only closes it; the next one leaves the shop.
    if (ExitPersonal()) return;
    GameMgr::Instance().OpenHall();
    EventManager::PostEvent(EventKey::UIHall_OnRoleUpdate);
    EventManager::PostEvent(EventKey::UIHall_OnUpdateSkill);
    PlayClickAudio();
    Close();
}

Asset<Sprite> UIShop::GetRoleSkill(int kind, int level) const {
    return skillAtlas->Find(fmt::format("{0}-{1}", kind, level));
}

// Returns a reference, so a caller can replace the remembered cell. Anything that is neither a
// role nor a ball shares the last slot.
Ref<UIShopItem>& UIShop::CellInUse(const GameStore& item) {
    if (item.shopType == GameStore::ShopType_Role) return CurUseRoleSkin;
    return item.shopType == GameStore::ShopType_Ball ? CurUseBallSkin : CurUseSceneSkin;
}

void UIShop::OpenPersonal(const GameStore& item) {
    // Only roles have a preview, and while one is open or on its way further requests are ignored.
    if (item.shopType != GameStore::ShopType_Role || curPersonal) return;
    curPersonal = rolePersonal;
    DimBackdrop(0, PreviewInSeconds);
    SlideLists(ListsAside, 0.5f);
    // A ShowListsAgain still waiting would bring the lists back over the new preview.
    previewChange.Stop();
    previewChange = Run(EnterPersonal(&item));
}

Routine UIShop::EnterPersonal(const GameStore* item) {
    // `curPersonal` is already set during this wait, so ExitPersonal can still cancel the opening
    // by stopping this routine.
    co_await Seconds(PreviewInSeconds);
    curPersonal->SetData(*item);
    curPersonal->OnEnter();
    Center->Child(1)->SetActive(false);
}

bool UIShop::ExitPersonal() {
    // Cleared at once, so a second call returns false. The result tells callers whether there was
    // a preview to close.
    const Ref<UIPersonalBase> panel = std::exchange(curPersonal, nullptr);
    if (!panel) return false;
    DimBackdrop(BackdropDimming, PreviewOutSeconds);
    // If the preview is left within its first 0.35 s, the panel was never entered, so there is
    // nothing for it to exit.
    if (panel->State()) panel->OnExit();
    SlideLists(ListsAtRest, 0.35f);
    previewChange.Stop();
    previewChange = Run(ShowListsAgain());
    return true;
}

Routine UIShop::ShowListsAgain() {
    co_await Seconds(PreviewOutSeconds);
    // The lists must be active before the event goes out, because a cell ignores it while
    // inactive.
    Center->Child(1)->SetActive(true);
    EventManager::PostEvent(EventKey::UIShop_OnItemViewChange);
}

void UIShop::SlideLists(float x, float seconds) {
    // Ends the slide still running, so that two do not move the lists towards different places.
    CenterAnim.Kill();
    CenterAnim = Tweens::MoveLocalX(Center, x, seconds);
}

void UIShop::DimBackdrop(float alpha, float seconds) const {
    Tweens::Kill(Mask);
    Tweens::Fade(Mask, alpha, seconds);
}

void UIShop::PlayOneHintImg(const Node& source, const std::string& text) {
    // Stops the previous hint's routine, which would otherwise hide this one when its own time ran
    // out.
    ColseHintImg();
    hintWindowText->SetText(text);
    hintWindow->SetActive(true);
    // The layout is applied after the text is set and before placing, so that the window is placed
    // at its new size.
    Layout::ApplyBelow(*hintWindow);
    UIToolTipData& placer = UIToolTipData::Instance();
    // The placer is a shared instance, so this shop's offset is set before each use.
    placer.offce = offce;
    hintWindow->SetAnchoredPosition(
        placer.SetWindowPos(source, *hintWindow, *hintWindow->Parent(), UIToolTipData::EDirectionType::Right, offce.x));
    hint = Run(ShowHint());
}

Routine UIShop::ShowHint() {
    const Ref<CanvasGroup> group = hintWindow->GetComponent<CanvasGroup>();
    Tweens::Kill(group);
    group->alpha = 0;
    Tweens::Fade(group, 1, HintFadeSeconds);
    // Waits 1.25 s, the fade-in and one full second. The fade to half then takes 0.25 s, so the
    // hint is gone after 1.5 s.
    co_await Seconds(HintFadeSeconds + HintSeconds);
    Tweens::Fade(group, 0.5f, HintFadeSeconds);
    co_await Seconds(HintFadeSeconds);
    hintWindow->SetActive(false);
}

void UIShop::ColseHintImg() {
    hint.Stop();
    hintWindow->SetActive(false);
}

}  // namespace Kestova
