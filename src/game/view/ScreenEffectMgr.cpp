/*
 * Creates three anchors of no size in the HUD layer and moves each to the canvas point of a court
 * position when its setter is called. Effects hung under an anchor move with it. Each player's
 * anchor also gets a strike display, which is kept by chair and can be shifted on its own.
 */
#include "game/view/ScreenEffectMgr.h"

#include "game/GameMgr.h"
#include "game/view/UIAttackEffects.h"

using Kestova::EPlayerChair;
using Kestova::GameMgr;

Ref<Node> ScreenEffectMgr::parent() {
    return GameMgr::Instance().GameMain->WinMgr->GetUIParent(MKBasic::UI::UIType::HUDUI);
}

void ScreenEffectMgr::OnCreate() {
    const auto createAnchor = [](std::string name) {
        Ref<Node> anchor = Node::Create(std::move(name), parent());
        anchor->SetSizeDelta({});
        return anchor;
    };
    LeftPlayer = createAnchor("LeftPlayer");
    RightPlayer = createAnchor("RightPlayer");
    BallTransform = createAnchor("BallTransform");
    // The anchors have to exist by now, since each display is hung under one.
    InitUIAttackEffects(EPlayerChair::Left, *LeftPlayer);
    InitUIAttackEffects(EPlayerChair::Right, *RightPlayer);
}

void ScreenEffectMgr::InitUIAttackEffects(EPlayerChair chair, Node& anchor) {
    const auto model =
        GameMgr::Instance().Assets->Load<Template>("Assets/Games/Kestova/Prefabs/Effect/UI/UIAttackEffects.prefab");
    // Without the prefab the chair gets no entry in the map, which is why SetAttackEffectOffset
    // looks it up with find.
    if (!model) return;
    const Ref<Node> display = model->Instantiate(&anchor);
    MKBasic::UI::UIMgr::SetUIParent(*display, anchor);
    PerfectEffectCode[chair] = display->GetComponent<Kestova::UIAttackEffects>();
}

void ScreenEffectMgr::Follow(const Ref<Node>& anchor, Vector3 position) {
    // Converted for the parent, because a local position is measured in the parent's space.
    if (anchor) anchor->SetLocalPosition({Util::WordToCanvas(position, *anchor->Parent()), 0});
}

Ref<Node> ScreenEffectMgr::GetScreenPlayerParent(EPlayerChair chair) const {
    return chair == EPlayerChair::Left ? LeftPlayer : chair == EPlayerChair::Right ? RightPlayer : nullptr;
}

void ScreenEffectMgr::SetAttackEffectOffset(EPlayerChair chair, Vector2 offset) const {
    const auto display = PerfectEffectCode.find(chair);
    // Measured from the anchor, so the offset holds while the player moves.
    if (display != PerfectEffectCode.end() && display->second) display->second->GetNode().SetLocalPosition({offset, 0});
}
