/*
 * Draws one good as a cell and shows a bubble of its sources while the cell is held. A press
 * starts a delayed routine, and a release or the disabling of the cell stops it and hides the
 * bubble.
 */
#include "shop/roles/RoleGoodsItem.h"

#include "data/profile/GoodsDatas.h"
#include "data/tables/RewardTables.h"
#include "engine/ui/Canvas.h"
#include "frame/helpers/Util.h"
#include "frame/windows/UIBase.h"

namespace {

constexpr float showChanTime = 1;

}  // namespace

// The list must hold the template, or `at(0)` throws. One cell and a count of 3 give Goods0 to
// Goods2; a later count of 2 only hides Goods2.
void RoleGoodsItem::ShowCells(std::vector<Ref<RoleGoodsItem>>& cells, size_t count) {
    while (cells.size() < count) cells.push_back(cells.at(0)->Copy());
    for (size_t index = 0; index < cells.size(); ++index) {
        cells[index]->GetNode().SetName(fmt::format("Goods{}", index));
        cells[index]->GetNode().SetActive(index < count);
    }
}

Ref<RoleGoodsItem> RoleGoodsItem::Copy() const {
    return GetNode().Clone(GetNode().Parent())->GetComponent<RoleGoodsItem>();
}

void RoleGoodsItem::Show(const Kestova::XmlConfig::Good* good) {
    const Asset<Sprite> frame = frames->Find(fmt::format("BG_{}", good ? good->grade : 0));
    // A grade without a frame of its own falls back to BG_1.
    GetNode().GetComponent<Image>()->sprite = frame ? frame : frames->Find("BG_1");
    m_img->sprite = good ? GoodsData::GetGoodsIconSprite(good->UIName) : nullptr;
    m_img->SetEnabled(m_img->sprite != nullptr);
    if (expValue) expValue->SetText(good ? fmt::format("+{0}", good->PropertyValue) : "");
    getchannel->SetText(good ? Util::ConfigToColorStr(good->getChannels.Localised()) : "");
}

void RoleGoodsItem::OnPointer(PointerAction action, const PointerEvent&) {
    // Hiding first also stops a routine that still waits, so a release within the second means
    // that no bubble appears.
    HideChannel();
    if (action == PointerAction::Down && !getchannel->GetText().empty()) Run(ShowChannel());
}

Routine RoleGoodsItem::ShowChannel() {
    co_await Seconds(showChanTime);
    const Ref<Node> bubble = getchannel->GetNode().Parent();
    bubble->SetActive(true);
    MKBasic::UI::UIBase::PlayFadeAnim(bubble->GetComponent<CanvasGroup>());
}

void RoleGoodsItem::HideChannel() {
    StopRoutines();
    getchannel->GetNode().Parent()->SetActive(false);
}
