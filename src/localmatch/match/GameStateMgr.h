#pragma once

#include <functional>
#include <map>

#include "frame/entry/TNMain.h"
#include "frame/patterns/Singletion.h"
#include "game/MatchEnums.h"

namespace EXName {

using Kestova::EAttackBallType;
using Kestova::EGameMode;
using Kestova::EGameState;
using Kestova::EPlayerChair;

class PlayerBehaviour;

/// Leads a local match from the players' entry, rally by rally, to the way back to the hall. The rules and the score
/// are `MiniKestovaData`'s.
class GameStateMgr final : public MKBasic::Common::SceneSingletion<GameStateMgr> {
public:
    using AppState = Tonnel::Main::TNMain::GameState;

    /// The role that the tutorial is played against.
    static constexpr int TutorialOpponent = 50000;
    /// The lessons of the tutorial that have a script, by their kind in the guide table.
    enum Lesson : int { FirstRally = 0, CommonSkill = 6, MediumSkill = 11, Ultimate = 14 };

    // The tutorial and the login lie above the match. The application fills these in before the first match.
    /// The lesson of the tutorial that comes next.
    static inline std::function<int()> NextLesson;
    /// Brings the director of the lesson to life, once the court and the screen are there.
    static inline Action DirectLesson;
    /// The event that tells of a drop from the application to the login.
    static inline std::function<Event<AppState, AppState>&()> LoginDrops;

    EGameState GameState() const { return gameState; }
    /// Enters the state, unless it is the present one.
    void SetGameState(EGameState next);
    /// Enters it after that much game time, unless the match is left first.
    void EnterAfter(float seconds, EGameState next);
    /// The player leaves a running match.
    void GameForceToExit();
    /// Abandons the match when the application drops from it to the login.
    void OnBackLogine(AppState previous, AppState state);
    /// The close-up of the own player once the match is over.
    static void CameraAnim();

    // Each chair's last stroke.
    void RecordBothBallType(EPlayerChair chair, EAttackBallType type) { playerBallType[chair] = type; }
    EAttackBallType GetBallTypeMy(EPlayerChair chair) const;
    EAttackBallType GetBallTypeEnemy(EPlayerChair chair) const;
    static EPlayerChair GetEnemy(EPlayerChair chair) {
        return chair == EPlayerChair::Left ? EPlayerChair::Right : EPlayerChair::Left;
    }

    /// Game time stands still for as long as either chair asks for it. Only a running rally can be frozen.
    void RecordTimeScale(EPlayerChair chair, bool isScale);

    /// Set by the window that starts the match.
    EGameMode GameMode = EGameMode::None;
    /// Draws the court of the coming match for its mode, so that the window that starts the match loads only that
    /// one: the league's own, or one of the two everyday ones by lot. A match that finds none drawn draws it itself.
    int DrawCourt();

private:
    void Init() override;

    void EnterGuide(int lesson);
    void TakeTheField();
    static void GameStart();
    void MinGameEnd();
    static void GameOver();
    void ExitGame();
    void GoHall();
    void GoSuperLeague();

    static void LoadStaticModel();
    /// The court drawn ahead for this mode, or a new draw.
    void LoadGameBackground();
    static Ref<PlayerBehaviour> CreatePlayer(EPlayerChair chair, int kind);
    static void WalkOn(PlayerBehaviour& player);
    void TearDown();

    EGameState gameState = EGameState::None;
    /// Of the coming match, or 0.
    int drawnCourt = 0;
    std::map<EPlayerChair, EAttackBallType> playerBallType;
    std::map<EPlayerChair, bool> playerIsTimeScale;
};

}  // namespace EXName
