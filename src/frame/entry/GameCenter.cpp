#include "frame/entry/GameCenter.h"

#include "frame/entry/GameMainKestova.h"
#include "frame/entry/LoadWindow.h"
#include "frame/entry/TNMain.h"
#include "frame/log/XDebug.h"

namespace Tonnel::Core {
namespace {

/// Out of every camera's sight.
constexpr Vector3 OverlayPosition{10000, 10000, 0};
constexpr float PortraitImageRise = 132;
/// A picture that will not load leaves the game to load it when it is shown.
constexpr double LongestPreloadSeconds = 3;

}  // namespace

GameCenter::GameCenter() {
    IsLoadGameOver = false;
    const Ref<Node> overlay = Content::Load<Template>("Assets/Resources/LoadWindow.prefab")->Instantiate();
    overlay->SetPosition(OverlayPosition);
    overlay->KeepAcrossScenes();
    loadWin = overlay->GetComponent<Main::LoadWindow>();
    loadWin->SetActive(false);
}

void GameCenter::SwitchGame(const std::string& name) {
    if (!CurSetting || CurSetting->GameName != name) Main::TNMain::Instance->Run(IESwitchGame(name));
}

Routine GameCenter::IESwitchGame(std::string name) {
    auto root = std::make_unique<AssetRoot>();
    AreTablesRead = false;
    LoadSetting(*root, name);
    co_await NextFrame();
    // The overlay is drawn once before anything can wait for what it reads.
    if (CurSetting && !CurSetting->Preload.empty()) {
        co_await NextFrame();
        const double givesUp = Time::RealNow() + LongestPreloadSeconds;
        while (loadWin->IsPreloading() && Time::RealNow() < givesUp) {
            // The tables are read in a frame that only waits, and not in the one that builds the game.
            const auto& readTables = GameMainKestova::parts.loadTables;
            if (readTables && !AreTablesRead && loadWin->IsWaitingForPictures()) {
                readTables(root.get());
                AreTablesRead = true;
            }
            co_await NextFrame();
        }
    }

    Assets = std::move(root);
    if (!CurSetting) co_return;
    Scene::Load(fmt::format(Const::ScenePathFormat, CurSetting->GameName));
    // The overlay stays over the new scene's first frame, in which the whole game is built, so that the first screen
    // is shown in a frame of its own.
    co_await NextFrame();
    co_await EndOfFrame();
    LoadGameOver();
}

void GameCenter::LoadSetting(AssetRoot& root, const std::string& name) {
    const std::string path = fmt::format(Const::SettingPathFormat, name);
    const Asset<GameSetting> setting = root.Load<GameSetting>(path);
    if (!setting) {
        XDebug::LogError(path, LogChannel::Errors);
        XDebug::LogError("NO GameSetting:" + name, LogChannel::Framework);
        return;
    }
    CurSetting = *setting;
    CurSetting->GameName = name;
    if (!setting->LoadingImge) return;

    const bool isPortrait = setting->ScreenOrientation == GameSetting::ScreenOrientationEx::Portrait;
    loadWin->SetActive(true);
    loadWin->SetImgae(setting->LoadingImge, {0, isPortrait ? PortraitImageRise : 0});
    loadWin->Preload(setting->Preload);
}

void GameCenter::LoadGameOver() {
    if (!loadWin) return;
    loadWin->SetActive(false);
    IsLoadGameOver = true;
    OnLoadGameOver();
}

}  // namespace Tonnel::Core
