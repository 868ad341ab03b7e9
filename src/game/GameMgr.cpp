/*
 * Starts the game's root, keeps its clocks and offers shared services to windows and matches.
 * `OnInit` takes the assets and lets the hooks add the match data. `OnStart` then reads the banned
 * words, starts the clocks and raises `Started`, and from there `OnFrame` passes each frame on
 * through `EveryFrame`. Match calls pick between the two match data by `SingleGameMode` or work on
 * both, so `SetMatchData` must have run before them.
 */
#include "game/GameMgr.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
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

namespace Kestova {
namespace {

constexpr int TargetFrameRate = 100;
constexpr float FirstTickSeconds = 0.5f;
constexpr int CameraShakeVibrato = 20;

constexpr int BeachCourt = 1000;
constexpr int RooftopCourt = 1001;

constexpr std::string_view BadWordSeparator = "、";

}  // namespace

void GameMgr::OnInit() {
    Assets = GameMain->Assets;
    Device::SetTargetFrameRate(TargetFrameRate);
    // Listeners can already use `Assets` and `GameMain` here, but `Utils` and `SoundEffectManger`
    // are set only after they return.
    Hooks().Initializing(*this);
    Utils = Util::AddComponent<Util>(GetNode());
    SoundEffectManger = Util::AddComponent<::SoundEffectManger>(GetNode());
}

void GameMgr::SetMatchData(Ref<MatchData> local, Ref<MatchData> networked) {
    localMatch = std::move(local);
    networkedMatch = std::move(networked);
}

void GameMgr::OnStart() {
    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    ReadBadWords();
    if (tuning.OutPutFPS) GetNode().AddComponent<FPS>();
    // The developer keys are the same keys as the controls'.
    Input::SetKeyBindings(!tuning.testInput);
    StartClocks();
    if (const Ref<Node> titleCard = Scene::Find("Canvas/Main/TitleCard")) titleCard->Destroy();
    // Raised last, so that listeners find the banned words read and the clocks started.
    Started();
}

void GameMgr::OnFrame() {
    EveryFrame();
}

void GameMgr::Report(const std::string& key) {
    if (Hooks().Report) Hooks().Report(key, {});
}

void GameMgr::ReportPlayTime() {
    // The fraction is cut off, so 90.7 seconds are reported as "90".
    const int seconds = static_cast<int>(Time::RealNow() - UserData::Instance().EnterGameTime);
    if (Hooks().Report) Hooks().Report("gameover", {{"playtime", std::to_string(seconds)}});
}

void GameMgr::ReadBadWords() {
    const Asset<TextAsset> list = Assets->Load<TextAsset>("Assets/Games/Kestova/GameConfig/BadWords.txt");
    if (!list) return;
    // Both separators end up as line breaks before the split, so "a、b" on one line and "c" on the
    // next give three words. Without the file the list stays empty, and `CheckName` judges only
    // how a name is shown.
    badWords = Split(Replace(list->text, BadWordSeparator, "\n"), '\n');
    // Every name contains the empty word.
    std::erase(badWords, "");
}

bool GameMgr::CheckName(std::string_view name) const {
    const auto isInName = [name](const std::string& word) { return Contains(name, word); };
    // A name that others cannot see, or that reads backwards from some point on, is as bad as a bad word.
    const bool isShown = name.empty() || IsShownAsWritten(name);
    // An empty name passes: it counts as shown, and no word in the list is empty, so none can be
    // found in it.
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
    // Each wait is measured against the due time, not the last wake-up. A 5-second clock started
    // at 10 is due at 10.5, 15.5 and 20.5; if it wakes at 15.6, it waits 4.9 seconds for the next
    // beat.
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
    // `kept` is the caller's own member, so a material that has loaded once is reused by later
    // calls.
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
    // A shake that is cut short can leave the camera off its place. Starting again from the stored
    // transform keeps such offsets from adding up over several shakes.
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
    // The window is looked up by its path once it has been opened, because the reference is not
    // taken from the opening call.
    return GameMain->WinMgr->GetUIByPath(UIPathDefine::UIMessageBox).As<UIMessageBox>();
}

MatchData& GameMgr::LiveMatch() const {
    // True picks the local data. Neither reference is checked, so the chosen one must have been
    // set.
    if (SingleGameMode) return *localMatch;
    return *networkedMatch;
}

void GameMgr::LoadSceneBG(int index) const {
    // Only 0 is replaced. Any other index goes into the path as it is, so 1001 loads
    // "SiteModel1001.prefab".
    if (index == 0) index = Util::RandomBool(50) ? RooftopCourt : BeachCourt;
    const auto court = Assets->Load<Template>(CourtPath(index));
    if (!court) return;
    // Both kinds of match data share this one instance, so a change to the scenery through one
    // shows in the other. If the template does not load, both keep what they had.
    networkedMatch->SiteBG = localMatch->SiteBG = court->Instantiate();
    Util::SetTransformDefinLocal(*localMatch->SiteBG);
}

std::string GameMgr::CourtPath(int index) {
    return fmt::format("Assets/Games/Kestova/Prefabs/SceneModel/SiteModel{}.prefab", index);
}

void GameMgr::InitializeOver() const {
    PlayerFiled();
}

void GameMgr::OnRevive() const {
    localMatch->ShowOverhead(true);
    // Listeners take back the lost point here, after the overhead display is back on and before
    // the camera is reset.
    Revived();
    CameraControl::Instance().ResetTransform();
}

}  // namespace Kestova
