#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"
#include "frame/patterns/Singletion.h"
#include "game/IAdvertCentre.h"
#include "game/MatchEnums.h"
#include "game/match/MatchData.h"
#include "game/view/ScreenEffectMgr.h"
#include "game/view/SoundEffectManger.h"

class RankConnect;

namespace InformationCollection {
class ICMgr;
}
namespace MKBasic::Common {
class NetMgr;
}
namespace EXName {
class KestoPlayer;
class MiniKestovaData;
class PlayerBehaviour;
class UIGame;
}  // namespace EXName

namespace Kestova {

class MiniKestovaData;
class UIGame;
class UIMessageBox;
struct ImageMaterial;

/// The game's root. It starts the game once there is a profile, drives the local match every frame, and holds the
/// services and events through which windows, players and the ball reach one another.
///
/// The parts above it, the matches, the services, the rooms and the tutorial, it knows only through its hooks: whoever
/// builds the game hands them to it in `Initializing`, and they do their share at its events.
class GameMgr final : public MKBasic::Common::SceneSingletion<GameMgr> {
public:
    /// What the root takes for the whole run, before it exists.
    struct RunHooks {
        /// Raised by `OnInit` before the root's own components: both kinds of match data and the rank channel join it.
        Event<GameMgr&> Initializing;
        /// Where `Report` and `ReportPlayTime` go; `values` is empty for a bare event. Without it they go nowhere.
        std::function<void(const std::string& key, const std::map<std::string, std::string>& values)> Report;
    };
    static RunHooks& Hooks() { return PerRun<RunHooks>(); }

    /// Once, after `GameMain` has been set.
    void OnInit();
    /// During `Initializing`: the match data of both kinds, which are on the root's node.
    void SetMatchData(Ref<MatchData> local, Ref<MatchData> networked);
    /// Plays the adverts of `PlayAD` from now on.
    void SetAdvertCentre(std::shared_ptr<IAdvertCentre> centre);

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

    /// Sends an analytics event to our own backend.
    static void Report(const std::string& key);
    /// Reports how long the match that has just ended took.
    static void ReportPlayTime();
    /// Makes this the one purpose for which an advert can be played. `Game_AD_LoadCallBack` tells when it can.
    void LoadAD(EADTypeKestova type);
    /// An advert that is watched to its end posts `Game_AD_PlayCallBack` with `args`. When none is loaded for this
    /// purpose, says so, loads one and returns false.
    bool PlayAD(EADTypeKestova type, std::any args = {});
    /// The advert rule of a purpose.
    static int ADTypeToInt(EADTypeKestova type) { return type == EADTypeKestova::ShopSkin ? 1 : 0; }

    /// Opens the window that the player sees between matches.
    void OpenHall() const;
    /// The data of whichever kind of match is on.
    MatchData& LiveMatch() const;
    /// The data of each kind, whether it is on or not.
    MatchData& LocalMatch() const { return *localMatch; }
    MatchData& NetworkedMatch() const { return *networkedMatch; }
    /// Sets up a court's scenery; 0 draws one of the two everyday courts.
    void LoadSceneBG(int index) const;
    /// The template of a court's scenery.
    static std::string CourtPath(int index);
    /// Chooses the first server, as soon as both players have filed themselves.
    void InitializeOver() const;
    /// Takes back the point that lost the match.
    void OnRevive() const;

    Ref<Tonnel::Core::GameMainKestova> GameMain;
    /// Of the local match, and of the networked one.
    Ref<EXName::MiniKestovaData> EXGameData;
    Ref<MiniKestovaData> GameData;
    /// The live match is a local one.
    bool SingleGameMode = false;
    Ref<Util> Utils;
    Ref<::SoundEffectManger> SoundEffectManger;
    Ref<EXName::UIGame> EXUIGame;
    Ref<Kestova::UIGame> UIGame;
    Ref<AssetRoot> Assets;
    Ref<InformationCollection::ICMgr> iCMgr;
    std::shared_ptr<MKBasic::Common::NetMgr> RankNetMgr;
    std::shared_ptr<::RankConnect> RankConnect;

    // Raised by the local ball: after a player's strike, when a skill of that kind strikes it, and after every strike.
    Event<Ref<EXName::KestoPlayer>> EXOnPlayerAttackBall;
    Event<int, Ref<EXName::PlayerBehaviour>> EXSkillAttackBall;
    Event<Ref<EXName::PlayerBehaviour>, EAttackBallType> EXAttackBall;

    /// Raised at the end of the first frame's start: the services start and the first screen opens.
    Event<> Started;
    /// Raised every frame, for what the root drives, in the order in which it was added.
    Event<> EveryFrame;
    /// Raised by `InitializeOver`: each kind of match chooses its first server once both its players are there.
    Event<> PlayerFiled;
    /// Raised by `OnRevive`: each kind of match takes back the point that lost it.
    Event<> Revived;

private:
    void OnStart() override;
    void OnFrame() override;

    void OnRewardLoadResult(int ruleId, const std::string& error);
    void OnRewardPlayResult(int ruleId, const std::string& error);
    void PostAdvertEvent(std::string_view eventKey, int ruleId, std::any args) const;

    void ReadBadWords();
    void StartClocks();
    static Routine PostEvery(float seconds, std::string_view eventKey);
    const ImageMaterial& Material(Asset<ImageMaterial>& kept, const std::string& path) const;

    Ref<::ScreenEffectMgr> screenEffectMgr;
    Asset<ImageMaterial> spritesDiffuse;
    Asset<ImageMaterial> shopOutline;
    Tween modelCameraTween;
    std::vector<std::string> badWords;
    Ref<MatchData> localMatch, networkedMatch;

    std::shared_ptr<IAdvertCentre> ADCenter;
    std::any ADargs;
    EADTypeKestova curADType = EADTypeKestova::HallReward;
    bool isADLoaded = false;
};

}  // namespace Kestova
