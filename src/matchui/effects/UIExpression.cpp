/*
 * Fills the strip with one button for each row of the expression table, and sends a tapped emote
 * up over the own player's head. `ExpItem` plays both parts: `Init` with a panel makes a button,
 * and without one a bubble. A tap closes the strip and starts a bubble with the same row.
 */
#include "matchui/effects/UIExpression.h"

#include "data/GameConfigMgr.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventKey.h"
#include "frame/events/EventManager.h"
#include "game/view/OverPlayer.h"

namespace {

using Kestova::XmlConfig::Expression;
using Tonnel::Core::GameMainKestova;

constexpr float BubbleHeight = 3.5f;
constexpr float BubbleSeconds = 2;
constexpr float ReplaySeconds = 1.5f;

}  // namespace

void UIExpression::OnStart() {
    expressionData = Kestova::GameConfigMgr::expressionConfig;
    InitView();
    ShowExpression->onClick.Add(this, [this] {
        GameMainKestova::Ins->PlayClickAudio();
        ExpAreSwitch(!isOpen);
    });
}

void UIExpression::InitView() {
    for (const Expression& row : expressionData->expressions) {
        const Ref<Node> button = CreateExpression(row);
        button->SetParent(expreAre);
        button->SetLocalScale(1);
        button->GetComponent<ExpItem>()->Init(row, this);
    }
}

Ref<Node> UIExpression::CreateExpression(const Expression& row) {
    const Asset<Template> button = GameMainKestova::Ins->Assets->Load<Template>(row.path);
    return button ? button->Instantiate() : nullptr;
}

void UIExpression::ExpAreSwitch(bool open) {
    isOpen = open;
    // `OnDestroy` comes through here too, when the strip may already be gone.
    if (showAre) showAre->SetActive(open);
}

void ExpItem::OnCreate() {
    faceByn->onClick.Add(this, &ExpItem::SendUp);
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, [this] { GetNode().Destroy(); }});
}

void ExpItem::Init(const Expression& row, Ref<UIExpression> panel) {
    _data = row;
    _ui = panel;
    interval = 0;
    // `SendUp` uses `_ui` unchecked, so an emote without a panel must not be tappable.
    faceByn->SetInteractable(panel != nullptr);
}

void ExpItem::OnFrame() {
    if (!animator || _data.aniName.empty()) return;
    interval -= Time::Delta();
    // `Init` leaves the interval at 0, so the first frame plays the animation at once; after that
    // it starts again every 1.5 seconds.
    if (interval > 0) return;
    animator->Play(_data.aniName, 0);
    interval = ReplaySeconds;
}

void ExpItem::SendUp() {
    GameMainKestova::Ins->PlayClickAudio();
    _ui->ExpAreSwitch(false);
    const Ref<Node> bubble =
        Kestova::ShowOverPlayer("UIExpression/" + _data.aniName, _ui->ownChair, BubbleHeight, BubbleSeconds);
    bubble->GetComponent<ExpItem>()->Init(_data, nullptr);
}
