/*
 * Spends experience goods on the role that the attributes tab shows. A tap on a good selects it,
 * and manual and automatic use both go through DoUseGoods, which takes one item, adds its
 * experience and redraws this window and the tab. Automatic use is a flag with a deadline that
 * OnFrame checks. Init must come before Open, since the role and its level are read through
 * winatt.
 */
#include "shop/roles/LVUPWindow.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "frame/widgets/UIEffect.h"
#include "frame/windows/UIBase.h"
#include "game/view/SkillSprites.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/roles/Window_Att.h"

using namespace Kestova;

namespace {

int StockOf(const XmlConfig::Good* good) {
    return UserData::Instance().goodsDatas.GetCountByID(good->id);
}

// Counted from now and not from the deadline that passed, so a long frame is followed by one use,
// not by several in a row.
double NextAutoUse() {
    return Time::Now() + GameConfigMgr::RoleProperty->AutoCD;
}

}  // namespace

void LVUPWindow::Init(Window_Att& tab) {
    winatt = tab;
    btn_lvup->onClick.Add(this, &LVUPWindow::OnLevelUp);
    btn_autoup->onClick.Add(this, &LVUPWindow::OnAutoLevelUp);
    btn_close->onClick.Add(this, [this] {
        PlayClickAudio();
        GetNode().SetActive(false);
    });
}

void LVUPWindow::Open() {
    GetNode().SetActive(true);
    MKBasic::UI::UIBase::PlayScaleAnim(panel);
    // Closing hides the node but leaves this flag as it was, so a run that was on would otherwise
    // resume at the next opening.
    autuupopen = false;
    // The cells are built once and must exist before DrawLevel, which writes a stock count into
    // one for each good.
    if (goodsList.empty()) BuildGoods();
    img_head->sprite = SkillSprites::RoleHead(winatt->Role());
    DrawLevel();
    if (!goods.empty()) Select(FirstInStock().value_or(0));
}

// With any other configured type the goods stay empty, and ShowCells then hides even the template.
void LVUPWindow::BuildGoods() {
    const int type = GameConfigMgr::RoleProperty->GoodsType;
    if (type == static_cast<int>(GoodsType::Experience)) goods = GameConfigMgr::GoodCfg->GetGoodsByType(type);

    goodsList = {goodstmp};
    RoleGoodsItem::ShowCells(goodsList, goods.size());
    for (size_t index = 0; index < goods.size(); ++index) {
        goodsList[index]->Show(goods[index]);
        goodsList[index]->m_main->onClick.Add(this, [this, index] { OnGoodsClick(index); });
    }
}

void LVUPWindow::DrawLevel() {
    const XmlConfig::Property_Role& level = winatt->Rows().rolep;
    const bool isFull = winatt->IsAtTopLevel();
    txt_curlv->SetText(fmt::format("LV{}", level.Lv));
    txt_nextlv->SetText(fmt::format("LV{}", winatt->Rows(1).rolep.Lv));
    txt_nextlv->GetNode().SetActive(!isFull);
    go_jiantou->SetActive(!isFull);
    DrawNextGain();

    winatt->RunExperienceBar(*slider_exp);
    sliderTxt->SetText(fmt::format("{0}/{1}", winatt->Experience(), level.Exp));
    for (size_t index = 0; index < goods.size(); ++index) {
        goodsList[index]->SetContent(std::to_string(StockOf(goods[index])));
    }
    DrawUseButton();
}

// The first attribute that the next level raises, if it raises any.
void LVUPWindow::DrawNextGain() {
    // What the next level adds to each attribute. Gains of 0, 5 and 2 show attribute 1 with a gain
    // of 5; the 2 is not shown.
    const AttUIItem::Values gains =
        AttUIItem::ValuesOf(GrowSysHelper::PropertyReduce(winatt->Rows(1).rolep.Pro, winatt->Rows().rolep.Pro));
    const auto raised = std::ranges::find_if(gains, [](int gain) { return gain > 0; });
    attitem->GetNode().SetActive(raised != gains.end());
    if (raised == gains.end()) return;

    const size_t attribute = raised - gains.begin();
    attitem->Show(attribute, AttUIItem::ValuesOf(winatt->Rows())[attribute]);
    attitem->ShowGain(std::to_string(*raised));
}

std::optional<size_t> LVUPWindow::FirstInStock() const {
    const auto first = std::ranges::find_if(goods, [](const XmlConfig::Good* good) { return StockOf(good) > 0; });
    return first == goods.end() ? std::nullopt : std::optional<size_t>(first - goods.begin());
}

// The index must lie within the goods. One marker serves all cells and moves by changing its
// parent.
void LVUPWindow::Select(size_t index) {
    curSelctIndex = index;
    go_select->SetParent(&goodsList[index]->GetNode());
    go_select->SetActive(true);
    DrawUseButton();
}

// Grey while the chosen item has run out; a tap then still says why.
void LVUPWindow::DrawUseButton() {
    // Open draws the level before it selects, and there may be no goods at all, so the index is
    // checked first.
    if (curSelctIndex < goods.size()) UIEffect::Switch(btn_lvup->GetNode(), StockOf(goods[curSelctIndex]) <= 0);
}

void LVUPWindow::OnGoodsClick(size_t index) {
    autuupopen ? Toast(GrowthText::AutoIsRunning) : Select(index);
}

bool LVUPWindow::DoUseGoods() {
    if (goods.empty()) return true;
    // A run takes the goods in list order: with stocks of 0, 2 and 4 it uses the second twice,
    // then the third. When all are gone the selection stays, and the stock check below ends the
    // use.
    if (autuupopen) Select(FirstInStock().value_or(curSelctIndex));
    const XmlConfig::Good* good = goods[curSelctIndex];
    if (StockOf(good) <= 0) return false;

    // The stock drops before DrawLevel, so the counts and the grey button show what is left.
    UserData::Instance().goodsDatas.AddGoods(good->id, -1);
    GrowSysHelper::AddRoleExp(RoleTab::Growth(), winatt->Role(), good->PropertyValue);
    DrawLevel();
    winatt->Draw();
    return true;
}

bool LVUPWindow::RefusesToGrow() const {
    const bool isFull = winatt->IsAtTopLevel();
    if (!isFull && !UserData::Instance().isGuide) return false;
    Toast(isFull ? GrowthText::LevelIsFull : GrowthText::NotInTutorial);
    return true;
}

void LVUPWindow::OnLevelUp() {
    PlayClickAudio();
    if (autuupopen) return Toast(GrowthText::AutoIsRunning);
    // RefusesToGrow has shown its own message when it returns true, so a tap gives one message at
    // most.
    if (!RefusesToGrow() && !DoUseGoods()) Toast(GrowthText::GoodsShort);
}

void LVUPWindow::OnAutoLevelUp() {
    PlayClickAudio();
    if (RefusesToGrow()) return;
    // Tests and clears the flag in one step: a second tap stops the run without using anything.
    if (std::exchange(autuupopen, false)) return Toast(GrowthText::AutoOff);
    // The flag is still off here, so this first use takes the selected good; later ones take the
    // first in stock.
    if (!DoUseGoods()) return Toast(GrowthText::GoodsShort);
    // That one use may have reached the top, where another would be wasted.
    autuupopen = !winatt->IsAtTopLevel();
    lvuotimer = NextAutoUse();
    Toast(autuupopen ? GrowthText::AutoOn : GrowthText::AutoReachedTop);
}

void LVUPWindow::OnFrame() {
    if (!autuupopen || Time::Now() <= lvuotimer) return;
    lvuotimer = NextAutoUse();
    const bool wasUsed = DoUseGoods();
    // An empty stock is noticed at the use after the last item. If that last item reached the top,
    // the run has already ended with the other message.
    autuupopen = wasUsed && !winatt->IsAtTopLevel();
    if (!autuupopen) Toast(wasUsed ? GrowthText::AutoReachedTop : GrowthText::AutoRanOut);
}
