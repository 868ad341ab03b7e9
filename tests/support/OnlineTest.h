#pragma once

#include "net/login/NetCenter.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

/// The game online, with a test server of its own. Time stays virtual, and stands still while the test waits for the
/// server, so no time-out of the game depends on the machine's speed.
class OnlineTest : public GameTest {
protected:
    using GameState = NetCenter::GameState;

    /// Ends the game before its server.
    ~OnlineTest() override { Restart(); }

    /// Ends the run and starts another, as far as the login window, which logs the visitor in by itself.
    void StartOnline(const std::filesystem::path& dataFolder, uint16_t port);
    /// The same on the test server, and on into the hall.
    void EnterHall(const std::filesystem::path& dataFolder = {});
    /// From a login that is under way.
    void FinishLogin();

    /// Runs frames that take no time until the condition holds. One that never does ends the test.
    void Await(const std::function<bool()>& condition);

    static NetCenter& Login() { return NetCenter::Instance(); }
    static GameState State() { return Tonnel::Main::TNMain::Instance->curGameState(); }

    TestServer server;
};
