#pragma once

#include "frame/events/EventManager.h"
#include "lockstep/player/KestoPlayer.h"

/// Has the networked player on its node kick as each rally starts.
class TestAttack final : public Component {
private:
    void OnStart() override {
        player = GetNode().GetComponent<Kestova::KestoPlayer>();
        EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &TestAttack::Kick});
    }

    void Kick() { player->OnAttackCallBack(Kestova::EAttackBallType::FootAttack); }

    Ref<Kestova::KestoPlayer> player;
};
