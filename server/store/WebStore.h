#pragma once

#include "engine/platform/Database.h"
#include "services/wire/Reports.h"
#include "services/wire/WebMessages.h"

namespace Server {

/// The leaderboards, the exchange codes that are spent, and the latest analytics events. A device's id is its
/// visitor's password, so only its fingerprint is kept; and a row belongs to the device that sent it, so nobody can
/// change another's.
class WebStore {
public:
    explicit WebStore(const std::filesystem::path& file);

    void Submit(const GameRank& entry);
    /// Removes the rows that other devices have put on the entry's board for its user.
    void DropOtherDevices(const GameRank& entry);
    /// The user is the one who was last heard from on the device.
    void NoteUser(const std::string& machine, int userId);
    /// The best rows, and the asker's own place. Of two equal values the older is ahead.
    GameRankList Board(const PlayerRankDataQuest& quest);
    /// Empties the league's board if it is that of another week.
    void BeginLeagueWeek(const std::string& firstDay);
    /// Renames the user who was last heard from on the device.
    void Rename(const std::string& machine, const std::string& nickName);
    void SetCountry(const std::string& machine, int countryId);

    /// False for a code that was spent before.
    bool Spend(const std::string& code, int userId);
    void Record(const IC::IcQuv::IcQuvStruct& event);

private:
    Engine::Database database;
};

}  // namespace Server
