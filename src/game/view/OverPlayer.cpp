/*
 * Hangs an effect on a player's screen anchor, raised by a height in court units.
 */
#include "game/view/OverPlayer.h"

#include "game/GameMgr.h"

Ref<Node> Kestova::ShowOverPlayer(const std::string& key, EPlayerChair chair, float height, float seconds) {
    GameMgr& game = GameMgr::Instance();
    const Ref<Node> anchor = game.ScreenEffectMgr().GetScreenPlayerParent(chair);
    // The difference between two converted points turns the height into canvas units and cancels
    // the anchor's own position.
    const Vector2 offset = Util::WordToCanvas({0, height, 0}, *anchor) - Util::WordToCanvas({}, *anchor);
    return game.SoundEffectManger->CreateUIEffect(key, {offset, 0}, anchor, seconds);
}
