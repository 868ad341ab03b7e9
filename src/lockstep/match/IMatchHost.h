#pragma once

#include <array>

#include "data/PropertyThirdOrder.h"
#include "game/MatchEnums.h"
#include "lockstep/wire/FrameRecords.h"

namespace Kestova {

/// What a player brings to a networked match. Both devices build both players from the same two.
struct MatchSeat {
    static constexpr size_t SkillSlots = 10;

    int roleid = 0;
    /// An empty slot holds 0.
    std::array<int, SkillSlots> skills{};
    std::array<int, SkillSlots> skillsLevel{};
    PropertyThirdOrder roleData;
};

/// By chair.
using MatchSeats = std::array<MatchSeat, 2>;

/// Whoever manages a networked match: the online manager, the LAN manager or a test. This is what the match asks of
/// it; what it tells the match is in `Lockstep`.
class IMatchHost {
public:
    /// The own keys. They count only once they come back inside a frame.
    virtual void SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) = 0;
    /// This device's verdict on the rally. It is sent from inside a logic step, and again if the round is replayed.
    virtual void SendRoundGameEnd(OnlineGame::Define::WinType verdict) = 0;
    /// The player leaves: a running match when `isForce`, else the settlement. It ends with `Lockstep::Leave`.
    virtual void ExitGame(bool isForce) = 0;

    /// The host of the match in hand; none once that has been left or its host is gone.
    static IMatchHost* Current() { return current; }
    /// Calls its `ExitGame`. A match that has lost its host is simply left.
    static void LeaveCurrent(bool isForce);

protected:
    ~IMatchHost() {
        if (current == this) current = nullptr;
    }

private:
    friend class Lockstep;

    static inline IMatchHost* current = nullptr;
};

}  // namespace Kestova
