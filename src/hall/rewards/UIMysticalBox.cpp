/*
 * Decides whether a box is offered before the settlement, and pays it out once its advert has
 * played. OnStart looks up the box for the player's grading level and rolls its chance; a miss
 * goes straight on to the settlement. After the advert, Draw rolls the contents and the award
 * window shows them, with GoToSettlement as its callback. Declining and an empty draw lead to the
 * same method.
 */
#include "hall/rewards/UIMysticalBox.h"

#include "data/GameAwardData.h"
#include "data/GameConfigMgr.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "frame/helpers/Util.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "hall/Shortcuts.h"
#include "localmatch/match/MiniKestovaData.h"
#include "matchui/settle/UIGameSettleView.h"

using namespace Kestova;

namespace {

constexpr int TitleText = 4450;

/// A group of one thing pays its count of it, by that thing's chance. A group of several pays so many single things,
/// each as likely as the others.
void DrawGroup(const XmlConfig::BoxItemStruct& group, std::vector<AwardItem>& contents) {
    // The group's own chance is rolled first, and a miss adds nothing.
    if (!Util::RandomBool(group.boxProbability)) return;
    const std::vector<int>& types = group.boxMaterials.at(0);
    const std::vector<int>& kinds = group.boxMaterialsGrade.at(0);
    const std::vector<int>& chances = group.boxMaterialsGrade.at(1);
    const int count = Random::Pick(group.boxMaterialsNumber);

    // The number of chances tells the two forms apart. With a count of 3, one chance gives a
    // single item with num 3, while several chances give three items with num 1 each.
    if (chances.size() == 1) {
        if (!Util::RandomBool(chances.front())) return XDebug::LogError("What F!", LogChannel::Hall);
        contents.push_back({.type = static_cast<EAwardType>(types.at(0)), .num = count});
        return;
    }
    for (int pick = 0; pick < count; ++pick) {
        // One index serves both lists, so type and kind must stay parallel. Picks are independent,
        // and the same entry can come up twice.
        const int entry = Util::RandomInt(0, static_cast<int>(types.size()));
        contents.push_back({.type = static_cast<EAwardType>(types.at(entry)), .kind = kinds.at(entry), .num = 1});
    }
}

}  // namespace

// Each group is rolled on its own, so a box can pay from several groups or from none.
std::vector<AwardItem> UIMysticalBox::Draw(const XmlConfig::BoxAwardItem& box) {
    std::vector<AwardItem> contents;
    for (const XmlConfig::BoxItemStruct& group : box.GetBoxStruct()) DrawGroup(group, contents);
    XDebug::LogFormat(LogChannel::Hall, "宝箱奖励List数量：{}", contents.size());
    return GameAwardData::AwardItemCombine(contents);
}

void UIMysticalBox::OnStart() {
    const int gradingLevel = Profile().gradingLevel.Value();
    boxAwardItem = GameConfigMgr::mysticalBox->GetCurDuanBoxItem(gradingLevel);
    // A grading level without a box is handled like a lost roll. The pointer is therefore set
    // whenever Offer runs, and OnAdvertPlayed relies on that.
    if (boxAwardItem && Util::RandomBool(boxAwardItem->gameBoxProbability)) return Offer();
    GoToSettlement();
}

void UIMysticalBox::Offer() {
    boxAdvert.Listen({this, &UIMysticalBox::OnAdvertPlayed});
    close->onClick.Add(this, [this] {
        PlayClickAudio();
        GoToSettlement();
    });
    getBtn->onClick.Add(this, [this] {
        PlayClickAudio();
        boxAdvert.Play();
    });
    boxAdvert.Load();
    XDebug::Log("加载宝箱广告", LogChannel::Hall);

    offer->SetActive(true);
    PlayScaleAnim(root);
    GameMgr::WaitTime(*this, inTime, [this] { text->SetActive(true); });
}

void UIMysticalBox::OnAdvertPlayed() {
    GameMgr::Report("ad_game_box");
    XDebug::Log("神秘宝箱回调Type:" + NameOf(boxAdvert.Purpose()), LogChannel::Hall);

    std::vector<AwardItem> contents = Draw(*boxAwardItem);
    // There is nothing to show for an empty draw, so the award window is skipped.
    if (contents.empty()) return GoToSettlement();
    if (Windows().GetUIByPath(UIPathDefine::UIAwardView)) return;
    offer->SetActive(false);
    Music::PlayEffect(Music::OpenBox);
    UIAwardView::ShowAwardViewData(std::move(contents), Util::LoadLibrary(TitleText),
                                   {this, &UIMysticalBox::GoToSettlement}, false, true);
}

// Filling the settlement pays for the match, so two ways out in one frame must not both do it.
void UIMysticalBox::GoToSettlement() {
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(hasSettled, true)) return;
    const auto settlement = Windows().CreateUIByPath<UIGameSettleView>(UIPathDefine::UIGameSettle);
    settlement->SetData(GameMgr::Instance().EXGameData->GetSettleData());
    Close();
}
