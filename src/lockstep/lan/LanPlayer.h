#pragma once

#include <map>

#include "lockstep/lan/LanRecords.h"
#include "rooms/table/PlayerBase.h"

namespace Kestova {

/// One seat of a match on the local network. The player who stands on the court for it belongs to the match's data.
class LanPlayer final : public PlayerBase {
public:
    LanGame::LanDefing::CMD_PlayerDataShell playerData;
    bool readyState = false;
};

/// By chair.
using LanPlayers = std::map<uint8_t, LanPlayer>;

}  // namespace Kestova
