#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "engine/core/DateTime.h"
#include "server/store/PasswordHash.h"
#include "server/store/Throttle.h"
#include "server/store/WebStore.h"
#include "server/web/WebSettings.h"

namespace Server {

/// What the web side answers, apart from HTTP. For one thread at a time.
class WebService {
public:
    /// The request is malformed, and has changed nothing.
    class BadRequest : public Engine::Failure {
        using Failure::Failure;
    };
    /// It does not come from a device on which its user has logged on to the platform, and has changed nothing.
    class NotLoggedOn : public Engine::Failure {
        using Failure::Failure;
    };
    /// Its device or address has tried too often of late, and it has changed nothing.
    class TooOften : public Engine::Failure {
        using Failure::Failure;
    };

    explicit WebService(const std::filesystem::path& dataFolder);

    /// From a message's scrambled body to the reply's. The address is the one that it came from.
    std::string OnMessage(uint32_t id, std::string body, const std::string& address);
    void OnEvent(std::string body);
    std::string OnRegistration(const PXSDK::Registration& registration, std::string_view keycode);
    std::string AdvertRules();

    /// The user has proved himself on this device, whose values then replace those of his others. From any thread.
    void NoteLogon(uint32_t userId, std::string_view machineId);

    /// A league week runs from Tuesday to Sunday. Monday settles it.
    static NowTime LeagueTime(Engine::DateTime now);

private:
    std::string PayloadFor(uint32_t id, const std::string& request, const std::string& address);
    void Submit(const GameRank& entry);
    bool IsFromLastLogon(const GameRank& entry);
    /// The user who last logged on from the device, or 0.
    uint32_t UserOfDevice(const std::string& machine);
    /// Somebody has, or this user.
    bool IsLoggedOn(const std::string& machine, std::optional<int> userId = {});
    void RequireLogon(const std::string& machine, std::optional<int> userId = {});
    GameRankList Board(const PlayerRankDataQuest& quest);
    void RollLeagueBoard();
    CountryBack SetCountry(const GameRankCountry& quest);
    ChangeNameBack Rename(const ChangeNameQuest& quest);
    ExchangeCodeGood Redeem(const ExchangeCode& quest, const std::string& address);

    /// As the files are now, so that an edit needs no restart. While one is malformed, as they were.
    const WebSettings& Settings();

    std::filesystem::path dataFolder;
    WebStore store;
    WebSettings settings;
    bool areSettingsBroken = false;

    /// Codes are short enough to be guessed, given the time.
    Throttle redemptionsByDevice, redemptionsByAddress;

    std::mutex logonsMutex;
    /// By user: the fingerprint of the device of his last logon.
    std::map<uint32_t, PasswordHash::Hash> lastDevices;
    /// By the fingerprint of a device: the user of its last logon. A device's id is a secret of the device's (its
    /// visitor's password), so a request that carries it comes from there.
    std::map<PasswordHash::Hash, uint32_t> deviceUsers;
};

}  // namespace Server
