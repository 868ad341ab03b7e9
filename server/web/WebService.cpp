/*
 * Answers the game's web requests: a body is unscrambled, read as a JSON record, checked, and then
 * passed to the store or answered from the settings. What fails a check is thrown as BadRequest,
 * NotLoggedOn or TooOften, which WebServer turns into the status 400, 403 or 429. WebServer calls
 * the handlers under one lock, so they do not run side by side. The maps of logons have a lock of
 * their own, taken by NoteLogon and by the lookups that decide whether a device may act for a
 * user.
 */
#include "server/web/WebService.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "services/wire/WebScramble.h"

namespace Server {
namespace {

using namespace Engine;
using namespace MKBasic::Common;
using JsonMessage::Serialize;

constexpr size_t MachineIdLength = 31;
constexpr size_t LongestEventKey = 128;
/// A rename is cut to fewer, but a name drawn by the game or set before need not be.
constexpr size_t LongestBoardName = 16;

// A player types a code now and then; a guesser types thousands.
constexpr int RedemptionsInARow = 5;
constexpr auto RedemptionRefill = std::chrono::seconds(20);
// An address may hide a whole household, or a school.
constexpr int RedemptionsInARowByAddress = 20;
constexpr auto RedemptionRefillByAddress = std::chrono::seconds(5);

// The text of the fault reaches the client as the body of the 400 answer.
void Require(bool isSound, const char* fault) {
    if (!isSound) throw WebService::BadRequest(fault);
}

template <Record Request>
Request Read(const std::string& text) {
    std::optional<Request> request = JsonMessage::Deserialize<Request>(text);
    Require(request.has_value(), "the body is not the record that is expected");
    // Compiled only for records that have a machine id. The length must match exactly, since
    // NoteLogon cuts ids to the same length before it takes their fingerprint.
    if constexpr (requires { request->Machine; }) {
        Require(request->Machine.size() == MachineIdLength, "there is no machine id");
    }
    return std::move(*request);
}

// The length is counted in UTF-16 units, not in bytes: a letter with an accent may take two bytes
// but counts as one, and an emoji beyond the basic plane counts as two.
void RequireName(const std::string& name, size_t longest) {
    Require(ToUtf16(name).size() <= longest && IsShownAsWritten(name), "that is no name");
}

// Relies on the boards being numbered without gaps between these two.
void RequireBoard(RankType board) {
    Require(board >= RankType::Score && board <= RankType::SuperLeague, "there is no such board");
}

/// The game joins two of these with a dash.
std::string DayText(DateTime day) {
    // The first day of a league week is stored in this form to tell weeks apart. In another form
    // the current week would look new, and its board would be emptied.
    return fmt::format("{:04}/{:02}/{:02}", day.Year(), day.Month(), day.Day());
}

}  // namespace

// Settings that cannot be read are a failure here, while Settings() falls back on the last good
// ones.
WebService::WebService(const std::filesystem::path& dataFolder)
    : dataFolder(dataFolder),
      store(dataFolder / "web.db"),
      settings(WebSettings::Read(dataFolder)),
      redemptionsByDevice(RedemptionsInARow, RedemptionRefill),
      redemptionsByAddress(RedemptionsInARowByAddress, RedemptionRefillByAddress) {}

std::string WebService::OnMessage(uint32_t id, std::string body, const std::string& address) {
    WebScramble::ThroughRecvMap(body);
    return WebReply{id, PayloadFor(id, body, address)}.ToBody();
}

std::string WebService::PayloadFor(uint32_t id, const std::string& request, const std::string& address) {
    switch (id) {
        case GameRank::Id.Number(): Submit(Read<GameRank>(request)); return {};
        case PlayerRankDataQuest::Id.Number(): return Serialize(Board(Read<PlayerRankDataQuest>(request)));
        case GameRankCountry::Id.Number(): return Serialize(SetCountry(Read<GameRankCountry>(request)));
        case ChangeNameQuest::Id.Number(): return Serialize(Rename(Read<ChangeNameQuest>(request)));
        case ExchangeCode::Id.Number(): return Serialize(Redeem(Read<ExchangeCode>(request), address));
        // Nothing in the record is used, but reading it still refuses a malformed body.
        case SendSuperLeague::Id.Number():
            Read<SendSuperLeague>(request);
            return Serialize(LeagueTime(Calendar::SystemNow()));
        case AcceptAannouncement::Id.Number():
            Read<AcceptAannouncement>(request);
            return Serialize(Aannouncement{Settings().Notice});
        case RequestExchangeCodeSwitch::Id.Number():
            Read<RequestExchangeCodeSwitch>(request);
            return Serialize(ResponseExchangeCodeSwitch{Settings().PlatformSwitch});
        default: throw BadRequest("there is no such message");
    }
}

void WebService::Submit(const GameRank& entry) {
    RequireBoard(entry.RankType);
    RequireName(entry.NickName, LongestBoardName);
    // Whole numbers are exact in a float up to here, and the game turns them back into ints.
    constexpr float HighestValue = 1 << 24;
    // NaN fails both comparisons and is refused as well.
    Require(entry.Num >= 0 && entry.Num <= HighestValue, "the value is out of range");
    RequireLogon(entry.Machine, entry.Userid);
    // Before the entry is stored: otherwise the first score of a new week would be wiped by the
    // next call that rolls the board.
    RollLeagueBoard();
    store.Submit(entry);
    // An entry from an earlier device is stored too, but it does not remove the row of the device
    // that logged on last.
    if (IsFromLastLogon(entry)) store.DropOtherDevices(entry);
}

// A later logon replaces the earlier one in both directions: a device stands for its latest user,
// and a user for the latest device.
void WebService::NoteLogon(uint32_t userId, std::string_view machineId) {
    const PasswordHash::Hash device = PasswordHash::Fingerprint(machineId.substr(0, MachineIdLength));
    const std::scoped_lock lock(logonsMutex);
    lastDevices[userId] = device;
    deviceUsers[device] = userId;
}

uint32_t WebService::UserOfDevice(const std::string& machine) {
    const PasswordHash::Hash device = PasswordHash::Fingerprint(machine);
    const std::scoped_lock lock(logonsMutex);
    const auto known = deviceUsers.find(device);
    return known == deviceUsers.end() ? 0 : known->second;
}

// Without a user id, a logon by anyone from the device is enough. 0 means that the device is
// unknown, so a request for user 0 is refused too.
bool WebService::IsLoggedOn(const std::string& machine, std::optional<int> userId) {
    const uint32_t user = UserOfDevice(machine);
    return user != 0 && (!userId || user == static_cast<uint32_t>(*userId));
}

void WebService::RequireLogon(const std::string& machine, std::optional<int> userId) {
    if (!IsLoggedOn(machine, userId)) throw NotLoggedOn("its user has not logged on from there");
}

bool WebService::IsFromLastLogon(const GameRank& entry) {
    const std::scoped_lock lock(logonsMutex);
    const auto last = lastDevices.find(static_cast<uint32_t>(entry.Userid));
    return last != lastDevices.end() && last->second == PasswordHash::Fingerprint(entry.Machine);
}

GameRankList WebService::Board(const PlayerRankDataQuest& quest) {
    RequireBoard(quest.rankType);
    RollLeagueBoard();
    // Anybody may look, but only a user who has logged on from the device is noted as its own.
    if (IsLoggedOn(quest.Machine, quest.Userid)) store.NoteUser(quest.Machine, quest.Userid);
    return store.Board(quest);
}

// There is no timer. The first submission or reading in a new week empties the board, and later
// calls in that week change nothing.
void WebService::RollLeagueBoard() {
    store.BeginLeagueWeek(LeagueTime(Calendar::SystemNow()).StartTime);
}

CountryBack WebService::SetCountry(const GameRankCountry& quest) {
    RequireLogon(quest.Machine);
    store.SetCountry(quest.Machine, quest.CountryID);
    return quest;
}

ChangeNameBack WebService::Rename(const ChangeNameQuest& quest) {
    RequireName(quest.NickName, WebMessages::LongestNickName);
    RequireLogon(quest.Machine);
    store.Rename(quest.Machine, quest.NickName);
    return quest;
}

ExchangeCodeGood WebService::Redeem(const ExchangeCode& quest, const std::string& address) {
    RequireLogon(quest.Machine, quest.UserID);
    const PasswordHash::Hash device = PasswordHash::Fingerprint(quest.Machine);
    // Good codes count as attempts too. The address is asked first, and when it is refused, the
    // device's allowance is not touched. Requests without a logon have been turned away before and
    // use up nothing.
    if (!redemptionsByAddress.Allow(address) || !redemptionsByDevice.Allow({device.begin(), device.end()})) {
        throw TooOften("it has tried too many codes of late");
    }
    // This form is also what is stored as spent, so " ABC" and "abc" are one code. Changing it
    // could make spent codes good again.
    const std::string code = ToLower(Trim(quest.Code));
    // A reference to the member that Settings() overwrites, so it must not be called again while
    // the offers are being walked.
    const WebSettings& current = Settings();
    if (current.PlatformSwitch != 1) return {};
    for (const WebSettings::ExchangeCode& offer : current.Codes) {
        if (ToLower(offer.Code) != code) continue;
        if (!store.Spend(code, quest.UserID)) return {ExchangeCodeGood::Spent, 0};
        return {offer.CodeType, offer.GoodNum};
    }
    return {};
}

NowTime WebService::LeagueTime(DateTime now) {
    using std::chrono::days;
    constexpr int Tuesday = 2, DaysInWeek = 7, DaysOfPlay = 6;
    // Goes back to the latest Tuesday, which may be today. Monday, day 1, gives (1 - 2 + 7) % 7 =
    // 6 days back, so it still belongs to the week before, although play ended on Sunday, five
    // days after the start. Adding 7 keeps the remainder from being negative.
    const DateTime start = now - days((now.DayOfWeek() - Tuesday + DaysInWeek) % DaysInWeek);
    return {now.DayOfWeek(), now.ToString(), DayText(start), DayText(start + days(DaysOfPlay - 1))};
}

void WebService::OnEvent(std::string body) {
    WebScramble::ThroughRecvMap(body);
    const auto event = Read<IC::IcQuv::IcQuvStruct>(body);
    Require(!event.MainKey.empty() && event.MainKey.size() <= LongestEventKey, "that is no event key");
    Require(std::holds_alternative<Json::Members>(event.Dic.value), "the values are no map");
    store.Record(event);
}

std::string WebService::OnRegistration(const PXSDK::Registration& registration, std::string_view keycode) {
    const std::string expected = registration.Sign(Settings().ChannelKey);
    // The lengths must be equal before the comparison below, which reads as many bytes from both.
    Require(!registration.Machine.empty() && keycode.size() == expected.size(), "that is no registration");
    // Takes the same time wherever the first difference is. A wrong signature is no exception but
    // an ordinary answer with its own code.
    if (CRYPTO_memcmp(keycode.data(), expected.data(), expected.size()) != 0) {
        return Serialize(PXSDK::DataStruct{"1", "the signature is wrong"});
    }
    return Serialize(PXSDK::DataStruct{std::string(PXSDK::DataStruct::Accepted), "registered"});
}

std::string WebService::AdvertRules() {
    return Serialize(Settings().advertRules);
}

// Reads the files anew at each call, so an edit works without a restart. If reading fails, the
// assignment does not happen and the last good settings stay in use.
const WebSettings& WebService::Settings() {
    try {
        settings = WebSettings::Read(dataFolder);
        areSettingsBroken = false;
    } catch (const Failure& failure) {
        // Warns at the first failure in a row; a successful reading clears the flag, so that a
        // later failure is logged again.
        if (!std::exchange(areSettingsBroken, true)) Log::Warning(failure.what());
    }
    return settings;
}

}  // namespace Server
