/*
 * Shows a role's present and next grade side by side and trains it for gold and goods. Draw
 * derives everything from Rows(), the current grade, and Rows(1), the one after. OnTrain checks
 * and takes the cost, raises the grade and hands over to Celebrate, which holds back the redraw
 * for a moment. Until then waitUpdate turns further taps away.
 */
#include "shop/roles/Window_Train.h"

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "hall/MenuMotion.h"
#include "hall/Toasts.h"
#include "shop/roles/GrowthText.h"
#include "shop/roles/UIRole.h"
#include "shop/roles/UIRoleInfo.h"

using namespace Kestova;

namespace {

constexpr float SettleSeconds = 0.5f;

int StockOf(glm::ivec2 need) {
    return UserData::Instance().goodsDatas.GetCountByID(need.x);
}

}  // namespace

void Window_Train::SetUp() {
    // Whether the button shows depends on CanUseRole, so a purchase has to check it again.
    UIRole->BuyRole.Add(this, &Window_Train::ShowButton);
    // The template itself serves as the first cell of the list that DrawCost passes to ShowCells.
    goodsitem = {goodtmp};
    btn_train->onClick.Add(this, &Window_Train::OnTrain);
}

bool Window_Train::IsFull() const {
    // At the top grade Rows(1) gives the same row as Rows(). Addresses are compared, so this holds
    // only while Rows refers to the table's rows and not to copies.
    return &Rows(1).gradep == &Rows().gradep;
}

Window_Train::Cost Window_Train::NextCost() const {
    // The first need is the gold, of which only the count is read; the rest are goods. For example
    // {1, 500}, {7, 3} means 500 gold and three of good 7.
    const std::vector<glm::ivec2> needs = Rows(1).gradep.GetNeeds();
    if (IsFull() || needs.empty()) return {};
    return {needs.front().y, {needs.begin() + 1, needs.end()}};
}

bool Window_Train::CanPay(const Cost& cost) {
    return Profile().playerGold.Value() >= cost.gold &&
           std::ranges::all_of(cost.goods, [](glm::ivec2 need) { return StockOf(need) >= need.y; });
}

void Window_Train::Draw() {
    const bool isFull = IsFull();
    const std::string& grade = Rows().gradep.Name;
    txt_rolename->SetText(RoleName());
    txt_grade->SetText(isFull ? grade : Phrase(GrowthText::GradeStep, grade, Rows(1).gradep.Name));
    tickTxt->SetActive(!isFull);
    go_traindo->SetActive(!isFull);
    go_trainfull->SetActive(isFull);
    // This only changes the look: the button still takes taps, and OnTrain makes its own checks.
    UIEffect::SetActive(btn_train->GetNode(), isFull || !CanPay(NextCost()));
    ShowButton();
    DrawAttributes();
    DrawCost();
}

void Window_Train::DrawAttributes() {
    const AttUIItem::Values now = AttUIItem::ValuesOf(Rows());
    const AttUIItem::Values next = AttUIItem::ValuesOf(Rows(1));
    const AttUIItem::Values gains =
        AttUIItem::ValuesOf(GrowSysHelper::PropertyReduce(Rows(1).gradep.Pro, Rows().gradep.Pro));
    for (size_t index = 0; index < now.size(); ++index) {
        AttUIItem& row = *attributes.at(index);
        row.Show(index, now[index]);
        row.ShowNext(next[index]);
        // A gain below 1 leaves the text empty instead of showing "+0".
        row.ShowGain(gains[index] >= 1 ? fmt::format("+{}", gains[index]) : "");
    }
}

void Window_Train::DrawCost() {
    const Cost cost = NextCost();
    btn_train_cost->SetText(std::to_string(cost.gold));
    RoleGoodsItem::ShowCells(goodsitem, cost.goods.size());
    for (size_t index = 0; index < cost.goods.size(); ++index) {
        const glm::ivec2 need = cost.goods[index];
        goodsitem[index]->Show(GameConfigMgr::GoodCfg->GetGoodByID(need.x));
        goodsitem[index]->SetContent(fmt::format("{0}/{1}", StockOf(need), need.y));
    }
}

void Window_Train::OnTrain() {
    GameMgr::Report("button_xl");
    // A second tap before the redraw would pay for another grade while the old one is still on
    // screen.
    if (waitUpdate) return;
    PlayClickAudio();
    if (IsFull()) return;
    // Read before the grade is raised, because NextCost looks from the current grade and would
    // then give the following step's price.
    const Cost cost = NextCost();
    if (!CanPay(cost)) return SayWhatIsShort(cost);

    UserData& user = UserData::Instance();
    user.UpdateGold(-cost.gold);
    for (const glm::ivec2& need : cost.goods) user.goodsDatas.AddGoods(need.x, -need.y);
    GrowSysHelper::SetGradeInfo(Growth(), Role(), GrowSysHelper::GetGradeInfo(Growth(), Role()) + 1);
    Celebrate();
}

void Window_Train::SayWhatIsShort(const Cost& cost) {
    if (Profile().playerGold.Value() < cost.gold) return Toast(GrowthText::GoldShort);
    // Call this only after CanPay has failed: with enough gold, some good must then be short, so
    // the search finds one and the dereference below holds.
    const auto shortGood = std::ranges::find_if(cost.goods, [](glm::ivec2 need) { return StockOf(need) < need.y; });
    Toast(GrowthText::NeedsShort, MostToasts, GameConfigMgr::GoodCfg->GetGoodByID(shortGood->x)->name.Localised());
}

void Window_Train::Celebrate() {
    parent->OnPointerClick();
    Replay(*shuxingeffect);
    UIRole->roleList->Refresh();

    // The panel does the waiting, since this tab may be left meanwhile.
    waitUpdate = true;
    // Lets taps through again and draws the new grade, half a second after the payment.
    const auto settle = [this] {
        waitUpdate = false;
        Draw();
    };
    GameMgr::WaitTime(*m_ri, SettleSeconds, {this, settle});
}
