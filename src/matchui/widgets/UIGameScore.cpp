/*
 * Feeds the shared score bar from the local match, reading everything through GameMgr at the
 * moment of the call and keeping no copy.
 */
#include "matchui/widgets/UIGameScore.h"

#include "game/GameMgr.h"
#include "game/view/SkillSprites.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/UIGame.h"

namespace EXName {

using Kestova::GameMgr;

// The icon depends on the player's SpaceSkillLevel at this moment, so a new level shows only after
// another call.
void UIGameScore::SetSkillIconData(KestoPlayer& player) {
    const SpriteAtlas& atlas = *GameMgr::Instance().EXUIGame->skillAtlas;
    ShowUltimate(player.GetChairType(), player.Kind(),
                 Kestova::SkillSprites::Ultimate(atlas, player.Kind(), player.SpaceSkillLevel()));
}

UIGameScore::Sides<int> UIGameScore::GamesWon() const {
    const auto& score = GameMgr::Instance().EXGameData->gameSocre;
    return {score.curLeftWinGame, score.curRightWinGame};
}

std::optional<UIGameScore::Sides<float>> UIGameScore::Stamina() const {
    const MiniKestovaData& match = *GameMgr::Instance().EXGameData;
    // Both are needed, as one missing player would leave half of the pair without a value.
    if (!match.my || !match.enemy) return std::nullopt;
    return Sides<float>{match.my->GetPowerValue(), match.enemy->GetPowerValue()};
}

Ref<UIGameSkillExplain> UIGameScore::Tooltip() const {
    return GameMgr::Instance().EXUIGame->UIGameSkillExplain;
}

}  // namespace EXName
