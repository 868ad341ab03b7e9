#pragma once

#include "drive/Driver.h"
#include "support/EngineTest.h"

/// A player who only taps, through the driver, and who keeps his own account of what the windows promise and charge.
/// The hall's counters must agree with that account whenever he comes back to them.
class CareerTest : public testing::Test {
protected:
    CareerTest();

    /// Quits the game if it runs, and starts it on `options` as far as the hall.
    void Launch();
    /// Lines of the driver's language. One that fails ends the test.
    void Do(const std::string& script);

    static bool Shows(std::string_view path) { return Scene::Find(path) != nullptr; }
    static std::string TextAt(std::string_view path);

    /// Taps, and lets what that opens come to rest.
    void Tap(std::string_view path);
    /// Enters the reward cells below the path into the account.
    void Count(std::string_view cells, int times = 1);
    /// Confirms the reward pop-up that is open, or about to be.
    void Collect();
    /// Waits for the hall, takes a level's rewards if they are offered, and checks the balances.
    void ArriveInHall();
    void Leave(std::string_view back);

    /// Lets the bot play the match that the button starts, until the window shows. The bot is a mode of `autoplay`.
    void PlayUntil(std::string_view start, std::string_view window, std::string_view bot = "on");
    /// Both go on past the settlement, and are true for a win.
    bool PlayMatch(std::string_view start, std::string_view bot = "on");
    bool Settle();

    TemporaryFolder home;
    DriverOptions options;
    std::optional<Driver> game;

    int gold = 0;
    int coupons = 0;
};
