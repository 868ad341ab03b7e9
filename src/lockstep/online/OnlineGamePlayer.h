#pragma once

#include "rooms/table/PlayerBase.h"

/// One chair of an online match. The player who stands on the court for it belongs to the match's data.
class OnlineGamePlayer final : public PlayerBase {
public:
    void OnStatusChange(int newState, int oldState) override;

    int chairid = -1;
    /// From the private room.
    uint32_t useid = 0;
};
