#pragma once

#include <map>
#include <mutex>

#include "engine/core/DateTime.h"
#include "server/store/PasswordHash.h"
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

    explicit WebService(const std::filesystem::path& dataFolder);

    /// From a message's scrambled body to the reply's.
    std::string OnMessage(uint32_t id, std::string body);
    void OnEvent(std::string body);
    std::string OnRegistration(const PXSDK::Registration& registration, std::string_view keycode);
    std::string AdvertRules();

    /// The user has proved himself on this device, whose values then replace those of his others. From any thread.
    void NoteLogon(uint32_t userId, std::string_view machineId);

    /// A league week runs from Tuesday to Sunday. Monday settles it.
    static NowTime LeagueTime(Engine::DateTime now);

private:
    std::string PayloadFor(uint32_t id, const std::string& request);
    void Submit(const GameRank& entry);
    bool IsFromLastLogon(const GameRank& entry);
    GameRankList Board(const PlayerRankDataQuest& quest);
    void RollLeagueBoard();
    CountryBack SetCountry(const GameRankCountry& quest);
    ChangeNameBack Rename(const ChangeNameQuest& quest);
    ExchangeCodeGood Redeem(const ExchangeCode& quest);

    /// As the files are now, so that an edit needs no restart. While one is malformed, as they were.
    const WebSettings& Settings();

    std::filesystem::path dataFolder;
    WebStore store;
    WebSettings settings;
    bool areSettingsBroken = false;

    std::mutex logonsMutex;
    /// By user: the fingerprint of the device of his last logon.
    std::map<uint32_t, PasswordHash::Hash> lastDevices;
};

}  // namespace Server
