/*
 * Keeps the web side's lasting state in one SQL database. For the boards two tables work together:
 * `ranks` has one row per device, user and board, and `devices` has the device's last user and its
 * country. Board joins the two, so a rank whose device is not in `devices` would not be listed;
 * Submit therefore writes both in one transaction. BeginLeagueWeek has to come before a submission
 * or a reading, or the league's board may still be last week's.
 */
#include "server/store/WebStore.h"

#include "server/store/PasswordHash.h"

namespace Server {
namespace {

using Engine::Database;
using PasswordHash::Fingerprint;

constexpr int RowsOfBoard = 100;
constexpr int EventsKept = 100'000;

float ValueAt(const Database::Row& row, size_t column) {
    return static_cast<float>(std::get<double>(row.columns[column]));
}

}  // namespace

WebStore::WebStore(const std::filesystem::path& file) : database(file) {
    database.Run("CREATE TABLE IF NOT EXISTS devices (device BLOB PRIMARY KEY, user INTEGER, country INTEGER)");
    // `since` grows with each new row, so it tells which of two rows is older. The UNIQUE
    // constraint is the conflict that the insert in Submit runs into.
    database.Run(
        "CREATE TABLE IF NOT EXISTS ranks (since INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER, device BLOB, "
        "user INTEGER, name TEXT, value REAL, UNIQUE (device, user, board))");
    // The same order as in Board, so that the best rows can be found without sorting the whole
    // board.
    database.Run("CREATE INDEX IF NOT EXISTS places ON ranks (board, value DESC, since)");
    database.Run("CREATE TABLE IF NOT EXISTS league_weeks (first_day TEXT PRIMARY KEY)");
    database.Run("CREATE TABLE IF NOT EXISTS spent_codes (code TEXT PRIMARY KEY, user INTEGER)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time TEXT DEFAULT CURRENT_TIMESTAMP, device BLOB, "
        "key TEXT, data TEXT)");
}

// Updates the user alone, so a country that was set before stays.
void WebStore::NoteUser(const std::string& machine, int userId) {
    database.Run("INSERT INTO devices (device, user) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET user = ?2",
                 Fingerprint(machine), userId);
}

// The latest value counts, even if it is lower. When 50 comes after 50, the row stays with its
// `since`. When 40 comes after 50, the row is deleted and inserted anew, and so stands behind
// older rows of 40.
void WebStore::Submit(const GameRank& entry) {
    const Database::Blob device = Fingerprint(entry.Machine);
    const int board = static_cast<int>(entry.RankType);
    database.Transact([&] {
        NoteUser(entry.Machine, entry.Userid);
        // A value that stays the same keeps its age.
        database.Run("DELETE FROM ranks WHERE device = ? AND user = ? AND board = ? AND value != ?", device,
                     entry.Userid, board, entry.Num);
        // A row that still conflicts has the same value, so only the name is left to update.
        database.Run(
            "INSERT INTO ranks (device, user, board, value, name) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT DO UPDATE SET name = ?5",
            device, entry.Userid, board, entry.Num, entry.NickName);
    });
}

void WebStore::DropOtherDevices(const GameRank& entry) {
    database.Run("DELETE FROM ranks WHERE board = ? AND user = ? AND device != ?", static_cast<int>(entry.RankType),
                 entry.Userid, Fingerprint(entry.Machine));
}

GameRankList WebStore::Board(const PlayerRankDataQuest& quest) {
    const Database::Blob device = Fingerprint(quest.Machine);
    const int board = static_cast<int>(quest.rankType);

    GameRankList answer{.RankType = quest.rankType};
    for (const Database::Row& row : database.Run("SELECT name, value, country FROM ranks JOIN devices USING (device) "
                                                 "WHERE board = ? ORDER BY value DESC, since LIMIT ?",
                                                 board, RowsOfBoard)) {
        answer.list.push_back({.Rank = static_cast<int>(answer.list.size()) + 1,
                               .NickName = row.Text(0),
                               .Num = ValueAt(row, 1),
                               .CountryID = static_cast<int>(row.Int(2))});
    }

    // Counts the rows ahead and the row itself, hence the `<=`. Of the values 90, 70 and 70, the
    // younger 70 gets 3. No limit applies here, so a place beyond the end of the list is told too.
    const std::optional<Database::Row> own = database.FirstRow(
        "SELECT name, value, country, (SELECT count(*) FROM ranks WHERE board = own.board AND "
        "(value > own.value OR value = own.value AND since <= own.since)) "
        "FROM ranks AS own JOIN devices USING (device) WHERE device = ? AND own.user = ? AND board = ?",
        device, quest.Userid, board);
    if (!own) return answer;
    answer.UserNickName = own->Text(0);
    answer.UserNum = ValueAt(*own, 1);
    answer.UserCountryID = static_cast<int>(own->Int(2));
    answer.UserRank = static_cast<int>(own->Int(3));
    return answer;
}

// The insert changes a row only for a week that is not yet noted, and just then the board is
// emptied. Both are in one transaction, so that a week is not noted while the old rows remain.
void WebStore::BeginLeagueWeek(const std::string& firstDay) {
    database.Transact([&] {
        database.Run("INSERT OR IGNORE INTO league_weeks VALUES (?)", firstDay);
        if (database.ChangedRows() == 0) return;
        database.Run("DELETE FROM ranks WHERE board = ?", static_cast<int>(RankType::SuperLeague));
    });
}

void WebStore::Rename(const std::string& machine, const std::string& nickName) {
    // For a device without a noted user the subquery gives NULL, which equals nothing, so no row
    // changes.
    database.Run("UPDATE ranks SET name = ?2 WHERE device = ?1 AND user = (SELECT user FROM devices WHERE device = ?1)",
                 Fingerprint(machine), nickName);
}

void WebStore::SetCountry(const std::string& machine, int countryId) {
    database.Run("INSERT INTO devices (device, country) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET country = ?2",
                 Fingerprint(machine), countryId);
}

// One statement both checks and claims the code through the primary key, so no second claim can
// slip in between.
bool WebStore::Spend(const std::string& code, int userId) {
    database.Run("INSERT OR IGNORE INTO spent_codes VALUES (?, ?)", code, userId);
    return database.ChangedRows() == 1;
}

void WebStore::Record(const IC::IcQuv::IcQuvStruct& event) {
    database.Transact([&] {
        database.Run("INSERT INTO events (device, key, data) VALUES (?, ?, ?)", Fingerprint(event.Machine),
                     event.MainKey, event.Dic.ToText());
        // After the insert of id 100,005, the ids up to 5 go and the newest 100,000 stay.
        database.Run("DELETE FROM events WHERE id <= ?", database.LastRowId() - EventsKept);
    });
}

}  // namespace Server
