/*
 * Plays the game at random and stops at the first thing that should not happen. Each round of
 * `Play` makes one weighted random deed, then looks at the balances, the open windows and the way
 * back to the hall. Deeds feed the input and let time go by through `Pass`, which runs the frames
 * and fails once the log sink has caught a failure. A deed is noted before its frames run, so the
 * trail in the final message ends with the one under way.
 */
#include "drive/Monkey.h"

#include <fmt/ranges.h>

#include "data/GameConfigMgr.h"
#include "data/profile/UserData.h"
#include "engine/core/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "frame/windows/UIBase.h"

using Kestova::GameConfigMgr;
using Kestova::UserData;

namespace {

constexpr size_t TrailLength = 40;
/// Far more than it takes to get through a few matches in a row.
constexpr int MostDeedsAway = 3000;
constexpr double LongestBlankSeconds = 15;
// An untried control weighs 1001 and one tried once 501; from 1000 tries on the division gives 0
// and the weight stays at 1, so none is ruled out.
constexpr int FreshWeight = 1000;

/// Its middle, when a finger there reaches it.
std::optional<Vector2> Reach(const Node& node) {
    // Asks what a touch at the middle would hit: a control covered there gives nothing, while a
    // hit on a node inside it still counts.
    const Vector2 middle = Canvas::LocalToScreen(node, node.LocalRect().Center());
    const Ref<Node> hit = Input::HitTest(middle);
    return hit && hit->IsWithin(node) ? std::optional(middle) : std::nullopt;
}

std::vector<Ref<Node>> Controls() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Component>& component : Scene::Root().GetComponentsInChildren<Component>()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.Get());
        if (!handler || !(handler->Wants(PointerAction::Down) || handler->Wants(PointerAction::Click))) continue;
        // A node with several handlers must not get several chances. Looking at the last entry is
        // enough as long as a node's components come one after another.
        if (nodes.empty() || nodes.back() != &component->GetNode()) nodes.emplace_back(component->GetNode());
    }
    return nodes;
}

bool LeadsOut(const Node& control) {
    const Ref<KeyBinding> binding = control.GetComponent<KeyBinding>();
    return control.Name() == "Mask" || (binding && std::ranges::count(binding->keys, "Escape") > 0);
}

bool IsInMatch() {
    return Scene::Find("UIGame") && !Scene::Find("UIMysticalBox") && !Scene::Find("Main/UIGameSettle/Continue");
}

bool IsInHall() {
    const Ref<Node> mainButton = Scene::Find("UIHall/Matching");
    // Being there is not enough: while something covers the middle of the button, the monkey does
    // not count as back in the hall.
    return mainButton && Reach(*mainButton);
}

void CheckBalances() {
    const auto check = [](std::string_view what, const Kestova::SInt& amount) {
        if (amount.Value() < 0) Fail("the player has {} {}", amount.Value(), what);
    };
    const Kestova::PlayerData& profile = *UserData::Instance().MyRoleData;
    check("gold", profile.playerGold);
    check("coupons", profile.playerCoupon);
    for (const auto& stack : profile.goodsDatas.ToList()) check("of a good", stack->count);
    for (const auto& skill : profile.skillList.ToList()) check("fragments", skill->curCount);
}

}  // namespace

Monkey::Monkey(int32_t seed, std::function<void()> step) : chance(seed), step(std::move(step)), bot(seed) {
    // Stores the first failure and passes every line on; `Pass` raises the stored text after the
    // frame. The sink holds `this`, so the destructor must put the outer one back.
    outerSink = Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Failure && abandoned.empty()) abandoned = text;
        outerSink ? outerSink(level, text) : Log::Print(level, text);
    });
}

Monkey::~Monkey() {
    Log::SetSink(outerSink);
}

void Monkey::Play(double seconds) {
    lastWithWindow = Time::RealNow();
    try {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            Act();
            Watch();
        }
    } catch (const std::exception& fault) {
        Fail("{}\nThe monkey's last deeds:\n{}", fault.what(), fmt::join(trail, "\n"));
    }
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*deed)();
        int percent;
    };
    // The shares must add up to 100, for nothing else keeps the search below from running past the
    // table.
    static constexpr Habit Habits[]{
        {&Monkey::Tap, 58},     {&Monkey::Hold, 2},     {&Monkey::TapTwoAtOnce, 5}, {&Monkey::TapAnywhere, 4},
        {&Monkey::Drag, 4},     {&Monkey::PressKey, 8}, {&Monkey::Type, 5},         {&Monkey::Idle, 8},
        {&Monkey::PlayWell, 3}, {&Monkey::Resize, 1},   {&Monkey::JumpInTime, 1},   {&Monkey::FindTreasure, 1},
    };
    int draw = Below(100);
    const Habit* habit = Habits;
    // Takes off each share that the draw has passed: 59 is past the 58 of `Tap`, and the 1 left is
    // below the 2 of `Hold`.
    for (; draw >= habit->percent; ++habit) draw -= habit->percent;
    (this->*habit->deed)();
    // Often the next deed comes before the screen has answered this one.
    Pass(OneOf(std::array{0.0, 0.05, 0.3, 0.6}));
}

std::optional<Monkey::Target> Monkey::ChooseTarget() {
    std::optional<Target> chosen;
    int total = 0;
    for (const Ref<Node>& control : Controls()) {
        // A control that leads out is passed over three times in four, so even a screen with
        // nothing but an exit may give no target.
        const std::optional<Vector2> point = Reach(*control);
        // It stays long enough to get somewhere.
        if (!point || (LeadsOut(*control) && Below(4) > 0)) continue;
        const std::string name = control->Path();
        const int weight = 1 + FreshWeight / (1 + tries[name]);
        // Draws in one pass, without knowing the sum: each control takes over with the chance of
        // its weight in the total so far. After an untried one at 1001, one tried once takes over
        // in 501 of 1502 draws.
        if (Below(total += weight) < weight) chosen = Target{name, *point};
    }
    if (chosen) ++tries[chosen->name];
    return chosen;
}

Vector2 Monkey::AnyPoint() {
    return Vector2{Below(static_cast<int>(Screen::Size().x)), Below(static_cast<int>(Screen::Size().y))};
}

void Monkey::Touch(Vector2 point, double seconds) {
    Input::FeedPointerDown(0, point);
    // Even 0 seconds give one frame, so the finger is down for a frame before it goes up.
    Pass(seconds);
    Input::FeedPointerUp(0, point);
}

void Monkey::Tap() {
    const std::optional<Target> target = ChooseTarget();
    if (!target) return;
    // The point is not looked up again, so a repeated tap may land on whatever the first one
    // opened.
    for (int left = OneOf(std::array{1, 1, 1, 1, 2, 4}); left > 0; --left) {
        Note("tap " + target->name);
        Touch(target->point, 0);
    }
}

void Monkey::Hold() {
    const std::optional<Target> target = ChooseTarget();
    if (!target) return;
    Note("hold " + target->name);
    Touch(target->point, 1.5);
}

void Monkey::TapTwoAtOnce() {
    const std::optional<Target> first = ChooseTarget();
    const std::optional<Target> second = ChooseTarget();
    if (!first || !second) return;
    Note(fmt::format("tap {} together with {}", first->name, second->name));
    Input::FeedPointerDown(1, second->point);
    Touch(first->point, 0);
    if (Below(2) == 0) Pass(0.2);
    Input::FeedPointerUp(1, second->point);
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(fmt::format("tap at {} {}", point.x, point.y));
    Touch(point, 0);
}

void Monkey::Drag() {
    constexpr int Moves = 5;
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    Note(fmt::format("drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
    Input::FeedPointerDown(0, from);
    for (int move = 1; move <= Moves; ++move) {
        Pass(0);
        // From x 100 to 200 the finger goes through 120, 140, 160, 180 and 200, with a frame
        // before each move.
        Input::FeedPointerMove(0, from + (to - from) * static_cast<float>(move) / float{Moves});
    }
    // Now and then the window loses the focus under the finger.
    Below(5) == 0 ? Input::FeedCancel() : Input::FeedPointerUp(0, to);
}

void Monkey::PressKey() {
    const std::string key = OneOf(std::array{"escape", "return", "space", "a", "d", "q", "backspace", "tab"});
    Note("key " + key);
    Input::FeedKey(key, true);
    Pass(OneOf(std::array{0.0, 0.5}));
    Input::FeedKey(key, false);
}

void Monkey::Type() {
    if (!Input::TextEntryArea()) return Tap();
    const std::string text =
        OneOf(std::array{"Kim", "7", "-1", "99999999999", " ", "踢球😀", "{0}%s", "<color=#f00>", "127.0.0.1"});
    Note("type " + text);
    Input::FeedText(text);
}

void Monkey::Idle() {
    const double seconds = OneOf(std::array{1.0, 1.0, 2.0, 3.0, 12.0});
    Note(fmt::format("wait {}", seconds));
    Pass(seconds);
}

// Left to itself the monkey would never win a match, and seldom see one to its end. The bot reads no hints, so while
// the tutorial asks for a walk the monkey holds a control instead, or it could spend the hour there.
void Monkey::PlayWell() {
    if (Scene::Find("UIGuideDrag")) return Hold();
    if (!IsInMatch()) return Tap();
    Note("play well");
    isPlayingWell = true;
    for (int seconds = OneOf(std::array{20, 300}); seconds > 0 && IsInMatch(); --seconds) Pass(1);
    isPlayingWell = false;
    // Keys that the bot still holds could otherwise stay down through the next deeds.
    bot.ReleaseKeys();
}

void Monkey::Resize() {
    const Vector2 size =
        OneOf(std::array<Vector2, 5>{{{1366, 768}, {1024, 768}, {2520, 1080}, {640, 360}, {600, 900}}});
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    Screen::SetSize(size);
}

void Monkey::JumpInTime() {
    const std::chrono::hours jump(OneOf(std::array{1, 7, 24, 24, 24, 3 * 24, 7 * 24, 40 * 24, -1, -30}));
    Calendar::Set(Calendar::Now() + jump);
    Note("date " + Calendar::Now().ToString());
}

// Enough to get behind the prices, and little enough to run short again.
void Monkey::FindTreasure() {
    if (!IsInHall()) return Tap();
    Note("find treasure");
    UserData& user = UserData::Instance();
    user.UpdateGold(Below(8000));
    user.UpdateCoupon(Below(400));
    for (const auto& good : GameConfigMgr::GoodCfg->goods) user.goodsDatas.AddGoods(good.id, Below(4));
}

// At least one frame.
void Monkey::Pass(double seconds) {
    const double end = Time::RealNow() + seconds;
    // The bot's keys go in before the frame that should see them, and a stored failure is raised
    // right after it, while its deed is still the last in the trail.
    do {
        if (isPlayingWell) bot.Play();
        step();
        if (!abandoned.empty()) Fail("the game abandoned an operation: {}", abandoned);
    } while (Time::RealNow() < end);
}

void Monkey::Note(const std::string& deed) {
    trail.push_back(fmt::format("{:10.2f} {}", Time::RealNow(), deed));
    if (trail.size() > TrailLength) trail.pop_front();
}

void Monkey::Watch() {
    CheckBalances();
    // Refills `openWindows`, which the tests below go by.
    CountVisits();
    if (IsInHall()) {
        deedsAway = 0;
        if (Time::Scale() != 1) Fail("in the hall time runs at {}", Time::Scale());
        if (Scene::Find("UIGame")) Fail("the hall is open over a match");
    }
    // Must come before the test below: a deed can take 300 seconds, and a window that is open now
    // has to count first.
    if (!openWindows.empty()) lastWithWindow = Time::RealNow();
    if (Time::RealNow() - lastWithWindow > LongestBlankSeconds) Fail("no window is open");
    // A look in the hall leaves the count at 1, so the 2999th look in a row without it fails.
    if (++deedsAway < MostDeedsAway) return;
    std::vector<std::string> names;
    for (const Ref<Node>& window : openWindows) names.push_back(window->Name());
    Fail("nothing leads back to the hall from: {}", fmt::join(names, ", "));
}

void Monkey::CountVisits() {
    // Compares with the last look, so a window that stays open counts once, and one that reopens
    // on the same node between two looks is not counted again.
    const std::vector<Ref<Node>> before = std::exchange(openWindows, {});
    for (const auto& window : Scene::Root().GetComponentsInChildren<MKBasic::UI::UIBase>()) {
        Node& node = window->GetNode();
        if (std::find(before.begin(), before.end(), &node) == before.end()) ++visits[node.Name()];
        openWindows.emplace_back(node);
    }
}
