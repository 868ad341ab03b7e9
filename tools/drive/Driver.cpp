#include "drive/Driver.h"

#include <thread>

#include "drive/Monkey.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "frame/entry/GameMainKestova.h"
#include "game/fixed/FSTime.h"
#include "lockstep/match/Lockstep.h"
#include "net/login/NetCenter.h"
#include "net/login/UINetLoading.h"
#include "net/profile/NetDataCache.h"

namespace {

constexpr double DefaultPatience = 10;
constexpr double TapSeconds = 0.05;

std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
    text = Trim(text);
    if (const size_t quote = text.find('"', 1); text.starts_with('"') && quote != std::string_view::npos) {
        return {std::string(text.substr(1, quote - 1)), std::string(Trim(text.substr(quote + 1)))};
    }
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

/// A "#" begins a comment at the start of a line or between spaces, so that a colour can still be written.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    return line.starts_with('#') ? std::string_view() : line.substr(0, line.find(" # "));
}

double Patience(const std::string& seconds) {
    return seconds.empty() ? DefaultPatience : Parse<double>(seconds);
}

Ref<Node> Shown(const std::string& path) {
    Ref<Node> node = Scene::Find(path);
    if (!node) Fail("there is no active node {}", path);
    return node;
}

/// Active, and not faded out by a group over it.
bool IsSeen(const std::string& path) {
    const Ref<Node> found = Scene::Find(path);
    for (Ref<Node> node = found; node; node = node->Parent()) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>(); group && group->alpha <= 0) return false;
    }
    return found != nullptr;
}

void PrintTree(const Node& node, int depth) {
    const Ref<Text> text = node.GetComponent<Text>();
    fmt::print("{:{}}{}{}\n", "", 2 * depth, node.Name(),
               text ? fmt::format(" \"{}\"", Replace(text->GetText(), "\n", "\\n")) : "");
    for (const auto& child : node.ChildList()) {
        if (child->IsActive()) PrintTree(*child, depth + 1);
    }
}

/// Of the type that the key holds; for a new key, of the type that the text looks like.
SettingsStore::Value ParseLike(const std::optional<SettingsStore::Value>& present, const std::string& text) {
    if (present ? std::holds_alternative<int>(*present) : TryParse<int>(text).has_value()) return Parse<int>(text);
    const bool looksLikeFloat = Contains(text, ".") && TryParse<float>(text);
    if (present ? std::holds_alternative<float>(*present) : looksLikeFloat) return Parse<float>(text);
    return text;
}

// What the bots do; when none plays, nothing.
constexpr auto Play = [](auto& bot) {
    if constexpr (requires { bot.Play(); }) bot.Play();
};
constexpr auto ReleaseKeys = [](auto& bot) {
    if constexpr (requires { bot.ReleaseKeys(); }) bot.ReleaseKeys();
};

bool IsOnline() {
    return Tonnel::Main::TNMain::Instance && Tonnel::Main::TNMain::isOnlineGame;
}

bool WaitsForServer() {
    return IsOnline() && (NetCenter::Instance().IsLoggingIn() || UINetLoading::IsShown());
}

bool IsOnServer(const std::string& key) {
    return IsOnline() && key.starts_with("PlayerData_");
}

std::optional<SettingsStore::Value> Stored(const std::string& key) {
    if (IsOnServer(key)) return NetDataCache::Instance().Find(key);
    const SettingsStore::Value* value = SettingsStore::Current().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

Span Span::FromText(std::string_view text) {
    const size_t dash = text.find('-', 1);
    const Span span{Parse<double>(text.substr(0, dash)),
                    Parse<double>(dash == std::string_view::npos ? text : text.substr(dash + 1))};
    if (span.low < 0 || span.high < span.low) Fail("\"{}\" is not a span like 0.2-0.5", text);
    return span;
}

Driver::Driver(const DriverOptions& options)
    : options(options),
      run(options.game, {.dataFolder = options.game.dataFolder, .seed = options.seed, .screenSize = options.size},
          options.scene),
      pace(options.seed) {
    run.isStrict = true;
    if (!options.isRealTime) Calendar::Set(options.start.value_or(Calendar::Now()));
    if (!options.trace.empty()) StartTrace();
    while (run.IsLoading()) Step();
}

void Driver::StartTrace() {
    trace.open(options.trace);
    if (!trace) Fail("cannot write {}", options.trace.string());
    Kestova::Lockstep::Instance().OnStep.Add([this](int round, int step, uint64_t hash) {
        trace << fmt::format("{} {} {:016x}\n", round, step, hash) << std::flush;
    });
}

void Driver::RunScript(std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(WithoutComment(line));
        } catch (const std::exception& failure) {
            Fail("{}:{}: {}: {}", name, number, Trim(line), failure.what());
        }
    }
}

void Driver::RunMonkey(double seconds) {
    Monkey monkey(options.seed, [this] { Step(); });
    monkey.Play(seconds);
    for (const auto& [window, count] : monkey.Visits()) fmt::print("{} {}\n", window, count);
}

void Driver::Execute(std::string_view line) {
    static const std::map<std::string, void (Driver::*)(const Arguments&)> Commands{
        {"wait", &Driver::Wait}, {"until", &Driver::Until},       {"gone", &Driver::Gone},
        {"tap", &Driver::Tap},   {"press", &Driver::Press},       {"release", &Driver::Release},
        {"key", &Driver::Key},   {"type", &Driver::Type},         {"expect", &Driver::Expect},
        {"seen", &Driver::Seen}, {"date", &Driver::Date},         {"open", &Driver::Open},
        {"get", &Driver::Get},   {"put", &Driver::Put},           {"tree", &Driver::Tree},
        {"shot", &Driver::Shot}, {"autoplay", &Driver::Autoplay},
    };
    const auto [name, tail] = SplitFirstWord(line);
    if (name.empty()) return;
    if (!Commands.contains(name)) Fail("unknown command");
    if (tail.empty() && name != "tree") Fail("an argument is missing");
    const auto [first, rest] = SplitFirstWord(tail);
    (this->*Commands.at(name))({first, rest});
}

// A networked match is on, and its clock stood still in the last frame.
bool Driver::WaitsForFrames() {
    const FixedPoint now = MKFrameSync::Componet::FSTime::Current().fixTime;
    return std::exchange(matchTime, now) == now && Kestova::Lockstep::Instance().IsRunning();
}

double Driver::NextFrameSeconds() {
    const double shortest = 1.0 / options.framesPerSecond;
    if (options.slowestFramesPerSecond == 0) return shortest;
    return std::lerp(shortest, 1.0 / options.slowestFramesPerSecond, Draw());
}

void Driver::Step() {
    std::chrono::duration<double> frame(NextFrameSeconds());
    if (options.isRealTime) {
        std::this_thread::sleep_until(lastFrame + frame);
        const auto now = std::chrono::steady_clock::now();
        frame = now - std::exchange(lastFrame, now);
    } else if (isLingering || WaitsForServer() || WaitsForFrames()) {
        // The game's time-outs must not run out before a server has had the time to answer.
        std::this_thread::sleep_for(frame);
    }
    std::visit(Play, bot);
    run.Step(frame.count());
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Time::RealNow() + seconds - 0.5 / options.framesPerSecond;
    while (!condition()) {
        if (Time::RealNow() >= deadline) return false;
        Step();
    }
    return true;
}

bool Driver::Await(const std::function<bool()>& condition, double seconds) {
    if (StepUntil(condition, seconds)) return true;
    isLingering = IsOnline() && !options.isRealTime;
    const bool hasCome = isLingering && StepUntil(condition, std::min(seconds, DefaultPatience));
    isLingering = false;
    return hasCome;
}

void Driver::Wait(const Arguments& seconds) {
    const Span span = Span::FromText(seconds.first);
    StepUntil([] { return false; }, std::lerp(span.low, span.high, Draw()));
}

void Driver::Until(const Arguments& arguments) {
    if (!Await([&] { return Scene::Find(arguments.first); }, Patience(arguments.rest))) Fail("it did not appear");
}

void Driver::Seen(const Arguments& arguments) {
    if (!Await([&] { return IsSeen(arguments.first); }, Patience(arguments.rest))) Fail("it is not to be seen");
}

void Driver::Gone(const Arguments& arguments) {
    if (!Await([&] { return !Scene::Find(arguments.first); }, Patience(arguments.rest))) Fail("it is still there");
}

void Driver::Tap(const Arguments& path) {
    Press(path);
    StepUntil([] { return false; }, TapSeconds);
    Release(path);
}

void Driver::Press(const Arguments& path) {
    if (fingers.contains(path.first)) Fail("it is pressed already");
    const Ref<Node> node = Shown(path.first);
    const Vector2 center = Canvas::LocalToScreen(*node, node->LocalRect().Center());
    const Ref<Node> hit = Input::HitTest(center);
    if (!hit) Fail("nothing there takes a pointer");
    // A label lets the pointer through to the button that it lies on.
    if (!hit->IsWithin(*node) && !node->IsWithin(*hit)) Fail("it is covered by {}", hit->Path());

    fingers[path.first] = {nextFingerId, center};
    Input::FeedPointerDown(nextFingerId++, center);
    Step();
}

void Driver::Release(const Arguments& path) {
    const auto finger = fingers.extract(path.first);
    if (!finger) Fail("it is not pressed");
    Input::FeedPointerUp(finger.mapped().id, finger.mapped().position);
    Step();
}

void Driver::Key(const Arguments& arguments) {
    if (arguments.rest != "down" && arguments.rest != "up") Fail("a key goes down or up");
    const std::string name = ToLower(arguments.first);
    Input::FeedKey(name == "esc" ? "escape" : name == "enter" ? "return" : name, arguments.rest == "down");
    Step();
}

void Driver::Type(const Arguments& text) {
    if (!Input::TextEntryArea()) Fail("no field is taking text");
    Input::FeedText(text.rest.empty() ? text.first : text.first + " " + text.rest);
    Step();
}

void Driver::Expect(const Arguments& arguments) {
    std::string seen;
    for (const Ref<Text>& text : Shown(arguments.first)->GetComponentsInChildren<Text>()) {
        if (Contains(text->GetText(), arguments.rest)) return;
        seen += fmt::format(" \"{}\"", text->GetText());
    }
    Fail("the texts there are:{}", seen.empty() ? " none" : seen);
}

void Driver::Autoplay(const Arguments& state) {
    if (state.first != "on" && state.first != "newcomer" && state.first != "off") {
        Fail("it is switched on, to newcomer or off");
    }
    std::visit(ReleaseKeys, bot);
    bot = {};
    if (state.first == "on") bot.emplace<Autoplayer>(options.seed);
    if (state.first == "newcomer") bot.emplace<Newcomer>(options.seed);
}

void Driver::Date(const Arguments& date) {
    const std::optional<DateTime> now = DateTime::TryParse(date.first);
    if (!now) Fail("that is not a date like 2026-12-26T13:05");
    Calendar::Set(*now);
}

void Driver::Open(const Arguments& name) {
    const Ref<Tonnel::Core::GameMainKestova> game = Tonnel::Core::GameMainKestova::Ins;
    if (!game) Fail("this scene has no windows");
    const auto open = [&](std::string_view folder) {
        return game->WinMgr->CreateUIByPath(fmt::format("Assets/Games/Kestova/{}/UI/{}.prefab", folder, name.first));
    };
    const bool isOpened = open("Prefabs") || open("EXPrefabs");
    Step();
    if (!isOpened) Fail("there is no such window");
}

void Driver::Get(const Arguments& key) {
    std::visit([](const auto& held) { fmt::print("{}\n", held); }, Stored(key.first).value_or(""));
    std::fflush(stdout);
}

void Driver::Put(const Arguments& arguments) {
    const std::string& key = arguments.first;
    const SettingsStore::Value value = ParseLike(Stored(key), arguments.rest);
    if (!IsOnServer(key)) return SettingsStore::Current().Set(key, value);
    const int* number = std::get_if<int>(&value);
    number ? NetDataCache::Instance().SetInt(key, *number) : NetDataCache::Instance().SetString(key, arguments.rest);
}

void Driver::Tree(const Arguments&) {
    for (const Ref<Node>& node : Scene::Root().Children()) {
        if (node->IsActive()) PrintTree(*node, 0);
    }
}

void Driver::Shot(const Arguments& file) {
    if (!window) window.emplace(WindowOptions{.isOffscreen = true});
    DrawList picture;
    picture.Build();
    window->Capture(picture).SavePng(file.first);
    run.ThrowIfBroken();
}
