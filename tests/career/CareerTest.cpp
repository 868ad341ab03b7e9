/*
 * Plays the game through scripted taps and keeps a tally of gold and coupons that the hall's
 * counters must match. Count reads rewards off an open window, so Collect, Settle and ArriveInHall
 * call it before the tap that takes them. Launch and Leave both end in ArriveInHall, where the
 * balances are compared; prices and gifts that Count has not seen must be entered by hand before
 * that.
 */
#include "career/CareerTest.h"

#include <sstream>

#include "engine/ui/Text.h"
#include "game/popups/UIAwardItem.h"

using namespace Kestova;

CareerTest::CareerTest() {
    options.game.dataFolder = home.Path();
    options.game.skipsTutorial = true;
    options.game.isOffline = true;
    options.framesPerSecond = 50;
}

void CareerTest::Launch() {
    game.reset();
    game.emplace(options);
    Log::SetSink([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Failure || level == Log::Level::ContentError) ADD_FAILURE() << text;
    });
    ArriveInHall();
}

void CareerTest::Do(const std::string& script) {
    std::istringstream lines(script);
    game->RunScript(lines, "career");
}

std::string CareerTest::TextAt(std::string_view path) {
    const Ref<Node> node = Scene::Find(path);
    if (!node) Fail("there is no active node {}", path);
    return node->GetComponentInChildren<Text>()->GetText();
}

void CareerTest::Tap(std::string_view path) {
    Do(fmt::format("tap {}\nwait 0.8", path));
}

void CareerTest::Count(std::string_view cells, int times) {
    for (const Ref<UIAwardItem>& cell : Scene::Find(cells)->GetComponentsInChildren<UIAwardItem>()) {
        const std::string icon = cell->GetNode().Require<Image>("Icon")->sprite->name;
        // The label has one character before its number, so 50 behind it gives 50, and 100 when
        // `times` is 2.
        const int amount = times * Parse<int>(cell->GetNode().Require<Text>("Count")->GetText().substr(1));
        if (icon == "Gold") gold += amount;
        if (icon == "Coupon") coupons += amount;
    }
}

void CareerTest::Collect() {
    Do("until UIAwardView\nwait 0.5");
    Count("UIAwardView");
    Tap("UIAwardView/Confirm");
}

void CareerTest::ArriveInHall() {
    Do("until UIHall 30\nwait 0.8");
    if (Shows("UIUpGrade")) {
        Do("until UIUpGrade/getBtn");
        Count("UIUpGrade");
        Tap("UIUpGrade/getBtn");
    }
    EXPECT_EQ(TextAt("UIHall/UpMenu/Gold/Text"), std::to_string(gold));
    EXPECT_EQ(TextAt("UIHall/UpMenu/Coupon/Text"), std::to_string(coupons));
}

void CareerTest::Leave(std::string_view back) {
    Tap(back);
    ArriveInHall();
}

void CareerTest::PlayUntil(std::string_view start, std::string_view window, std::string_view bot) {
    // The bot is switched off as soon as the window shows, so that it does not act while the
    // caller handles that window.
    Do(fmt::format("tap {}\nautoplay {}\nuntil {} 900\nautoplay off\nwait 1", start, bot, window));
}

bool CareerTest::PlayMatch(std::string_view start, std::string_view bot) {
    PlayUntil(start, "UIGameSettle", bot);
    return Settle();
}

bool CareerTest::Settle() {
    Do("until UIGameSettle\nwait 2");
    // The result and the rewards are read first, because Continue leaves the window.
    const bool isWin = Shows("UIGameSettle/Win");
    Count("UIGameSettle");
    Tap("UIGameSettle/Continue");
    return isWin;
}
