#pragma once

#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "game/MatchEnums.h"

// Short ways to what all the windows between matches need.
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

/// A row of the language table, with its "{0}" and "{1}" filled in.
std::string Phrase(int row, const auto&... values) {
    return fmt::format(fmt::runtime(Util::LoadLibrary(row)), values...);
}

inline constexpr int MostToasts = 5;

/// Shows a phrase, unless `mostAtOnce` toasts show it already.
void Toast(int row, int mostAtOnce = MostToasts, const auto&... values) {
    Windows().ShowSimpleMsg(Phrase(row, values...), mostAtOnce);
}

/// Tells the player why not, and gives false.
inline bool Refuse(int reason, int mostAtOnce = MostToasts) {
    Toast(reason, mostAtOnce);
    return false;
}

/// What the advert of an advert event was for.
inline EADTypeKestova PurposeOf(const EventMessageArgs& advert) {
    return advert.GetMessage<EADTypeKestova>("EADTypeKestova");
}

}  // namespace Kestova
