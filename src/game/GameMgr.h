#pragma once

#include "engine/Engine.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"
#include "game/match/MiniKestovaData.h"
#include "game/view/ScreenEffectMgr.h"
#include "game/view/SoundEffectManger.h"

namespace EXName {
class KestoPlayer;
class PlayerBehaviour;
class UIGame;
}  // namespace EXName

namespace Kestova {

class UIMessageBox;
struct ImageMaterial;

/// The game's root. It starts the game once there is a profile, drives the local match every frame, and holds the
/// services and events through which windows, players and the ball reach one another.
class GameMgr final : public MKBasic::Common::SceneSingletion<GameMgr> {
public:
    /// Once, after `GameMain` has been set.
    void OnInit();

    /// Added on first use.
    ::ScreenEffectMgr& ScreenEffectMgr();
    const ImageMaterial& SpritesDiffuse();
    const ImageMaterial& ShopOutline();

    // Waits on scaled time. One with a host dies with it.
    RoutineHandle WaitTime(float time, Action action) { return WaitTime(*this, time, std::move(action)); }
    static RoutineHandle WaitTime(Component& host, float time, Action action);
    RoutineHandle WaitFrame(int frames, Action action) { return WaitFrame(*this, frames, std::move(action)); }
    static RoutineHandle WaitFrame(Component& host, int frames, Action action);

    void ShakeCamera(float duration, float strength);
    void ShakeCameraSize(float time, float shakeAmount) const;
    void StartStretchAnim(float time) const;

    Ref<UIMessageBox> MessageBox(const std::string& message, const std::string& title, Action sureBack = {},
                                 Action cancleBack = {}) const;
    void PlayClickAudio() const { GameMain->PlayClickAudio(); }
    /// False for a name that holds a banned word.
    bool CheckName(std::string_view name) const;
    /// The advert rule of a purpose.
    static int ADTypeToInt(EADTypeKestova type) { return type == EADTypeKestova::ShopSkin ? 1 : 0; }

    /// Opens the window that the player sees between matches.
    void OpenHall() const;
    /// Sets up a court's scenery; 0 draws one of the two everyday courts.
    void LoadSceneBG(int index) const;
    /// Chooses the first server, as soon as both players have filed themselves.
    void InitializeOver() const;
    /// Takes back the point that lost the match.
    void OnRevive() const;

    Ref<Tonnel::Core::GameMainKestova> GameMain;
    Ref<EXName::MiniKestovaData> EXGameData;
    /// The live match is a local one.
    bool SingleGameMode = false;
    Ref<Util> Utils;
    Ref<::SoundEffectManger> SoundEffectManger;
    Ref<EXName::UIGame> EXUIGame;
    Ref<AssetRoot> Assets;

    // Raised by the local ball: after a player's strike, when a skill of that kind strikes it, and after every strike.
    Event<Ref<EXName::KestoPlayer>> EXOnPlayerAttackBall;
    Event<int, Ref<EXName::PlayerBehaviour>> EXSkillAttackBall;
    Event<Ref<EXName::PlayerBehaviour>, EAttackBallType> EXAttackBall;

private:
    void OnStart() override;
    void OnFrame() override;

    void ReadBadWords();
    void StartClocks();
    void ApplyStoredVolumes() const;
    static Routine PostEvery(float seconds, std::string_view eventKey);
    const ImageMaterial& Material(Asset<ImageMaterial>& kept, const std::string& path) const;

    Ref<::ScreenEffectMgr> screenEffectMgr;
    Asset<ImageMaterial> spritesDiffuse;
    Asset<ImageMaterial> shopOutline;
    Tween modelCameraTween;
    std::vector<std::string> badWords;
};

}  // namespace Kestova
