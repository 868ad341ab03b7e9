#pragma once

#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventManager.h"
#include "game/MatchEnums.h"

// Short ways to what all the windows between matches need: the window manager, the profile and the click.
namespace Kestova {

inline MKBasic::UI::UIMgr& Windows() {
    return *Tonnel::Core::GameMainKestova::Ins->WinMgr;
}

inline PlayerData& Profile() {
    return *UserData::Instance().MyRoleData;
}

inline void PlayClickAudio() {
    Tonnel::Core::GameMainKestova::Ins->PlayClickAudio();
}

}  // namespace Kestova
