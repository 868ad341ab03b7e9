#include "game/GameMgr.h"

#include "data/AllPamConfig.h"
#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "devtools/DeveloperKeys.h"
#include "engine/platform/Device.h"
#include "engine/ui/Input.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/popups/UIMessageBox.h"
#include "game/view/CameraControl.h"
#include "game/view/CameraShake.h"
#include "game/view/FPS.h"
#include "game/view/ImageMaterial.h"
#include "game/view/TransformData.h"
#include "hall/popups/UISet.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/player/IPlayerBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/IPlayerBehaviour.h"
#include "matchui/tutorial/GameGuideMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/table/GameRoom.h"
#include "services/adverts/ADCenter.h"
#include "services/analytics/ICMgr.h"
#include "services/web/RankConnect.h"

namespace Kestova {
namespace {

constexpr int TargetFrameRate = 100;
constexpr float FirstTickSeconds = 0.5f;
constexpr int CameraShakeVibrato = 20;

constexpr int BeachCourt = 1000;
constexpr int RooftopCourt = 1001;
/// The seconds for which an AI holds the match's first serve.
constexpr float ShortestFirstServeWait = 4;
constexpr float LongestFirstServeWait = 12;

constexpr std::string_view BadWordSeparator = "、";

}  // namespace

void GameMgr::OnInit() {
    Assets = GameMain->Assets;
    Device::SetTargetFrameRate(TargetFrameRate);
    GameData = Util::AddComponent<MiniKestovaData>(GetNode());
    EXGameData = Util::AddComponent<EXName::MiniKestovaData>(GetNode());
    Utils = Util::AddComponent<Util>(GetNode());
    SoundEffectManger = Util::AddComponent<::SoundEffectManger>(GetNode());
    RankNetMgr = std::make_shared<MKBasic::Common::NetMgr>(GameConst::RankDataUrl());
    RankConnect = std::make_shared<::RankConnect>(*RankNetMgr);
}

void GameMgr::OnStart() {
    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    iCMgr = InformationCollection::ICMgr::Creat();
    UIGuideMgr::Instance().InitData();
    ReadBadWords();
    if (tuning.OutPutFPS) GetNode().AddComponent<FPS>();
    // The developer keys are the same keys as the controls'.
    Input::SetKeyBindings(!tuning.testInput);
    StartClocks();
    UISet::Apply();

    if (const Ref<Node> titleCard = Scene::Find("Canvas/Main/TitleCard")) titleCard->Destroy();
    ADInit();
    GameRoomMgr& rooms = GameRoomMgr::Ins();
    rooms.GameOpen = true;
    // The server has reported an online match that is still waiting for this player.
    if (rooms.m_roominfo.id > 0) return rooms.RejoinMatch();
    if (UIGuideMgr::Instance().GetCurGroupGuideKind() == EXName::GameGuideMgr::FirstRally) {
        EXName::GameStateMgr::Instance().SetGameState(EGameState::Guide);
    } else {
        OpenHall();
    }
}

void GameMgr::OnFrame() {
    if (GameConfigMgr::GameMainConfig().testInput) FollowDeveloperKeys(*this);
    EXGameData->OnUpdate();
    RankNetMgr->OnUpdate();
    GameRoom::Instance().OnUpdate();
    ADCenter->OnUpdate();
}

void GameMgr::Report(const std::string& key) {
    InformationCollection::ICMgr::Creat().SendEvent(key, InformationCollection::IcSdkEnum::QUV);
}

void GameMgr::ReportPlayTime() {
    using namespace InformationCollection;
    const int seconds = static_cast<int>(Time::RealNow() - UserData::Instance().EnterGameTime);
    ICMgr::Creat().SendEvent("gameover", EventValues{{"playtime", std::to_string(seconds)}}, IcSdkEnum::QUV);
}

void GameMgr::ReadBadWords() {
    const Asset<TextAsset> list = Assets->Load<TextAsset>("Assets/Games/Kestova/GameConfig/BadWords.txt");
    if (!list) return;
    badWords = Split(Replace(list->text, BadWordSeparator, "\n"), '\n');
    // Every name contains the empty word.
    std::erase(badWords, "");
}

bool GameMgr::CheckName(std::string_view name) const {
    const auto isInName = [name](const std::string& word) { return Contains(name, word); };
    // A name that others cannot see, or that reads backwards from some point on, is as bad as a bad word.
    const bool isShown = name.empty() || IsShownAsWritten(name);
    if (isShown && std::none_of(badWords.begin(), badWords.end(), isInName)) return true;
    Log::Error("违规昵称");
    return false;
}

void GameMgr::StartClocks() {
    Run(PostEvery(1, EventKey::Game_OnFixationOneSecond));
    Run(PostEvery(5, EventKey::Game_OnFixationOneSecond_5));
    Run(PostEvery(10, EventKey::Game_OnFixationOneSecond_10));
    Run(PostEvery(60, EventKey::Game_OnFixationOneMinutes));
}

// Counted from the start, so that late frames do not add up. A listener's failure must not stop the clock.
Routine GameMgr::PostEvery(float seconds, std::string_view eventKey) {
    for (double due = Time::Now() + FirstTickSeconds;; due += seconds) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guarded([eventKey] { EventManager::PostEvent(eventKey); });
    }
}

void GameMgr::OpenHall() const {
    GameMain->WinMgr->CreateUIByPath(UIPathDefine::UIHall);
}

::ScreenEffectMgr& GameMgr::ScreenEffectMgr() {
    if (!screenEffectMgr) screenEffectMgr = GetNode().AddComponent<::ScreenEffectMgr>();
    return *screenEffectMgr;
}

const ImageMaterial& GameMgr::SpritesDiffuse() {
    return Material(spritesDiffuse, "Assets/Games/Kestova/Prefabs/Materials/UISpritesDiffuse.mat");
}

const ImageMaterial& GameMgr::ShopOutline() {
    return Material(shopOutline, "Assets/Games/Kestova/Prefabs/Materials/UIOutline.mat");
}

const ImageMaterial& GameMgr::Material(Asset<ImageMaterial>& kept, const std::string& path) const {
    if (!kept) kept = Assets->Load<ImageMaterial>(path);
    if (!kept) Fail("there is no material {}", path);
    return *kept;
}

RoutineHandle GameMgr::WaitTime(Component& host, float time, Action action) {
    return WaitForTheDelay::WaitTime(host, time, std::move(action));
}

RoutineHandle GameMgr::WaitFrame(Component& host, int frames, Action action) {
    return WaitForTheDelay::WaitFrame(host, frames, std::move(action));
}

void GameMgr::ShakeCamera(float duration, float strength) {
    Node& camera = GameMain->ModelCamera->GetNode();
    TransformData::SetTransform(camera, *GameMain->ModelCameraTrans);
    modelCameraTween.Kill();
    modelCameraTween = Tweens::ShakePosition(
        camera, {.seconds = duration, .strength = strength, .vibrato = CameraShakeVibrato, .fadeOut = false});
}

void GameMgr::ShakeCameraSize(float time, float shakeAmount) const {
    GameMain->ModelCamera->GetNode().GetComponent<CameraShake>()->SetShake(time, shakeAmount);
}

void GameMgr::StartStretchAnim(float time) const {
    GameMain->ModelCamera->GetNode().GetComponent<CameraShake>()->StartStretchAnim(time);
}

Ref<UIMessageBox> GameMgr::MessageBox(const std::string& message, const std::string& title, Action sureBack,
                                      Action cancleBack) const {
    GameMain->MessageBox(message, title, std::move(sureBack), std::move(cancleBack));
    return GameMain->WinMgr->GetUIByPath(UIPathDefine::UIMessageBox).As<UIMessageBox>();
}

MatchData& GameMgr::LiveMatch() const {
    if (SingleGameMode) return *EXGameData;
    return *GameData;
}

void GameMgr::LoadSceneBG(int index) const {
    if (index == 0) index = Util::RandomBool(50) ? RooftopCourt : BeachCourt;
    const auto court =
        Assets->Load<Template>(fmt::format("Assets/Games/Kestova/Prefabs/SceneModel/SiteModel{}.prefab", index));
    if (!court) return;
    GameData->SiteBG = EXGameData->SiteBG = court->Instantiate();
    Util::SetTransformDefinLocal(*EXGameData->SiteBG);
}

void GameMgr::InitializeOver() const {
    if (GameData->LeftPlayer && GameData->RightPlayer && !GameData->ServeBallPlayer) {
        GameData->ServeBallPlayer = GameData->LeftPlayer;
    }

    EXName::MiniKestovaData& match = *EXGameData;
    if (!match.my || !match.enemy || match.ServeBallPlayer) return;
    if (Util::RandomBool(50)) {
        match.ServeBallPlayer = match.my;
        return;
    }
    match.ServeBallPlayer = match.enemy;
    match.AIServeBallWait = Time::Now() + Util::RandomFloat(ShortestFirstServeWait, LongestFirstServeWait);
}

void GameMgr::OnRevive() const {
    EXGameData->ShowOverhead(true);
    EXGameData->OnRevive();
    // Without a networked match its score would be left below zero for the next.
    if (GameData->selfPlayer) {
        GameData->OnRevive();
        GameStateMgr::Instance().SetGameState(EGameState::None);
        GameStateMgr::Instance().SetGameState(EGameState::MinGameEnd);
    }
    CameraControl::Instance().ResetTransform();
}

}  // namespace Kestova
