/*
 * Keeps one ultimate backdrop for each side and starts its entry and exit. SetData has to build a
 * side's backdrop first; until then, EnterAnim and ExitAnim do nothing for that side. The end of a
 * match sends both off.
 */
#include "game/view/SiteUltimateBG.h"

#include "engine/render/Preloader.h"
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"

using Kestova::EPlayerChair;

void SiteUltimateBG::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_GoHall, {this, &SiteUltimateBG::OnGoHall});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &SiteUltimateBG::OnMinGameEnd});
}

void SiteUltimateBG::SetData(EPlayerChair chair, int kind) {
    const std::string path = fmt::format("Assets/Games/Kestova/Prefabs/SceneModel/SiteUltimateBG{}.prefab", kind);
    const auto model = Kestova::GameMgr::Instance().Assets->TryLoad<Template>(path);
    // When the kind has no prefab, or the chair is None, nothing changes and an earlier backdrop
    // stays in its slot.
    if (!model || chair == EPlayerChair::None) return;
    Preloader::Add(GetNode(), path);
    // A reference to the member, so that the assignment at the end fills the slot itself.
    Ref<InterludeBase>& backdrop = chair == EPlayerChair::Left ? curLeftAnim : curRightAnim;
    // One that is replaced while it shows could never be faded out.
    if (backdrop) backdrop->GetNode().Destroy();
    backdrop = model->Instantiate(&GetNode())->GetComponent<InterludeBase>();
}

void SiteUltimateBG::EnterAnim(EPlayerChair chair) const {
    if (const Ref<InterludeBase> backdrop = BackdropOf(chair)) backdrop->OnEnter();
}

void SiteUltimateBG::ExitAnim(EPlayerChair chair) const {
    if (const Ref<InterludeBase> backdrop = BackdropOf(chair)) backdrop->OnExit();
}

void SiteUltimateBG::OnMinGameEnd() const {
    // Both sides are told, as either may still be showing when the match ends.
    ExitAnim(EPlayerChair::Left);
    ExitAnim(EPlayerChair::Right);
}

Ref<InterludeBase> SiteUltimateBG::BackdropOf(EPlayerChair chair) const {
    return chair == EPlayerChair::Left ? curLeftAnim : chair == EPlayerChair::Right ? curRightAnim : nullptr;
}
