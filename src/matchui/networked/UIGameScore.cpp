/*
 * Feeds the networked match's score bar. Games won and stamina are read from GameMgr's match data
 * at each call and nothing is cached here, while the icon atlas and the tooltip come from the
 * screen.
 */
#include "matchui/networked/UIGameScore.h"

#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "matchui/networked/UIGame.h"

namespace Kestova {

void UIGameScore::SetSkillIconData(KestoPlayer& player) {
    const UIGame& screen = *GameMgr::Instance().UIGame;
    // The icon is picked by kind and ultimate level, so a changed level shows only after another
    // call.
    ShowUltimate(player.GetChairType(), player.Kind(),
                 SkillSprites::Ultimate(*screen.skillAtlas, player.Kind(), player.spaceSkillLevel));
}

UIGameScore::Sides<int> UIGameScore::GamesWon() const {
    const GameSocre& score = GameMgr::Instance().GameData->gameSocre;
    return {score.curLeftWinGame, score.curRightWinGame};
}

std::optional<UIGameScore::Sides<float>> UIGameScore::Stamina() const {
    const MiniKestovaData& match = *GameMgr::Instance().GameData;
    // Both players are needed, since the result holds a value for each side or nothing at all.
    if (!match.LeftPlayer || !match.RightPlayer) return std::nullopt;
    return Sides<float>{match.LeftPlayer->GetPowerFloatValue(), match.RightPlayer->GetPowerFloatValue()};
}

Ref<UIGameSkillExplain> UIGameScore::Tooltip() const {
    return GameMgr::Instance().UIGame->UIGameSkillExplain;
}

}  // namespace Kestova
