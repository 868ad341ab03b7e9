/*
 * Builds reward cells from a shared template and fills them. SetDate picks the icon by reward type
 * and settles the grade that selects the frame. PlayerEffect lights the effect of that same grade,
 * so it belongs after SetDate, and OnDisable puts the effects out again.
 */
#include "game/popups/UIAwardItem.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/GoodsDatas.h"
#include "frame/entry/GameMainKestova.h"
#include "game/view/SkillSprites.h"

namespace Kestova {

void EX_UIAwardItem::SetDate(AwardItem item) {
    if (item.type == EAwardType::Gold) icon->sprite = GoldType;
    if (item.type == EAwardType::Coupon) icon->sprite = CouponType;
    if (item.type == EAwardType::Skill) icon->sprite = SkillSprites::LoadIcon(item.kind);
    if (item.type == EAwardType::RoleSkin || item.type == EAwardType::BallSkin || item.type == EAwardType::SceneSkin)
        icon->sprite = SkillSprites::ShopIcon(NameOf(item.type), item.kind);
    if (const auto* good = item.type == EAwardType::Goods ? GameConfigMgr::GoodCfg->GetGoodByID(item.kind) : nullptr) {
        icon->sprite = GoodsData::GetGoodsIconSprite(good->UIName);
        // Grades of goods start at 1 and frames at 0, so grade 3 takes frame 2. The item is a
        // copy, so the caller's level is untouched.
        item.level = good->grade - 1;
    }
    icon->SetEnabled(icon->sprite != nullptr);
    itemgrade = Clamp(item.level, 0, static_cast<int>(grades.size()) - 1);
    grade->sprite = grades.at(itemgrade);
    countText->SetText(fmt::format("x{}", item.num));
    root->SetActive(true);
}

void UIAwardItem::MagnifyFew(Node& grid) {
    constexpr float CellPitch = 136;
    constexpr float MostScale = 1.7f;
    // At least one cell is assumed, which avoids dividing by zero. In a grid 680 wide, 4 cells
    // need 544 and give a scale of 1.25, while 2 need 272 and are held at 1.7.
    const float needed = CellPitch * static_cast<float>(std::max(grid.ChildCount(), 1));
    grid.SetLocalScale(Clamp(grid.Size().x / needed, 1, MostScale));
}

void UIAwardItem::PlayerEffect() {
    // There may be fewer effects than frames; a grade beyond them gets none.
    if (itemgrade < std::ssize(effectList)) effectList[itemgrade]->SetActive(true);
}

void UIAwardItem::OnDisable() {
    for (const Ref<Node>& effect : effectList) effect->SetActive(false);
}

std::vector<Ref<UIAwardItem>> GameAwardData::CreateGoodsItem(const std::vector<AwardItem>& items) {
    const auto cell = Tonnel::Core::GameMainKestova::Ins->Assets->Load<Template>(std::string(UIPathDefine::GoodsItem));
    std::vector<Ref<UIAwardItem>> cells;
    if (!cell) return cells;
    for (const AwardItem& item : items)
        cells.emplace_back(cell->Instantiate()->GetComponent<UIAwardItem>())->SetDate(item);
    return cells;
}

}  // namespace Kestova
