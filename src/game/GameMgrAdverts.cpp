/*
 * Runs the rewarded adverts through one slot: a current purpose, a loaded flag and the arguments
 * of the last play. `LoadAD` sets the purpose, the load result sets the flag, and `PlayAD` goes
 * ahead only if both fit.
 */
#include "frame/events/EventManager.h"
#include "game/GameMgr.h"

namespace Kestova {

void GameMgr::SetAdvertCentre(std::shared_ptr<IAdvertCentre> centre) {
    ADCenter = std::move(centre);
    ADCenter->OnLoadResult.Add(this, &GameMgr::OnRewardLoadResult);
    ADCenter->OnResult.Add(this, &GameMgr::OnRewardPlayResult);
}

void GameMgr::LoadAD(EADTypeKestova type) {
    if (!ADCenter) return;
    curADType = type;
    ADCenter->Load(ADTypeToInt(type));
}

bool GameMgr::PlayAD(EADTypeKestova type, std::any args) {
    if (!ADCenter) return false;
    if (type != curADType || !isADLoaded) {
        GameMain->WinMgr->ShowSimpleMsg(Util::Translate("广告还没有准备好 ~~~"));
        LoadAD(type);
        return false;
    }
    ADargs = std::move(args);
    ADCenter->Play(ADTypeToInt(type));
    return true;
}

void GameMgr::OnRewardLoadResult(int ruleId, const std::string& error) {
    isADLoaded = error.empty();
    // Load listeners find the outcome under "args", as a bool.
    PostAdvertEvent(EventKey::Game_AD_LoadCallBack, ruleId, isADLoaded);
}

void GameMgr::OnRewardPlayResult(int ruleId, const std::string& error) {
    // A window that fails to pay must not leave the game without its next advert.
    if (error.empty()) Guarded([&] { PostAdvertEvent(EventKey::Game_AD_PlayCallBack, ruleId, ADargs); });
    // A failed play uses up the loaded advert too. The same rule is loaded again and the purpose
    // stays, so the next `PlayAD` for it can succeed once that load reports back.
    isADLoaded = false;
    ADCenter->Load(ruleId);
}

void GameMgr::PostAdvertEvent(std::string_view eventKey, int ruleId, std::any args) const {
    EventMessageArgs values("index", ruleId);
    values.AddOrReplaceMessage("EADTypeKestova", curADType);
    values.AddOrReplaceMessage("args", std::move(args));
    EventManager::PostEvent(eventKey, values);
}

}  // namespace Kestova
