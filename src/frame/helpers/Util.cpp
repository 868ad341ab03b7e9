/*
 * Turns table texts into vectors, colours and tags, and converts points, directions, times and
 * strings. It keeps no state of its own: texts come from the current `TextLibrary`, icons, atlases
 * and the camera from `GameMainKestova::Ins`, and delayed changes run through `WaitForTheDelay`.
 * The tables, the game root and `RoutineHost` therefore have to be set before the calls that use
 * them. The digit filters go through UTF-32, so that they test whole characters.
 */
#include "frame/helpers/Util.h"

#include "engine/core/DateTime.h"
#include "engine/fixed/Fix64Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Direction.h"
#include "frame/helpers/TextLibrary.h"
#include "frame/helpers/WaitForTheDelay.h"

using Kestova::EDirection;
using Tonnel::Core::GameMainKestova;

namespace {

constexpr Vector2 ReferenceCanvas{1366, 768};

// The vector's length sets how many numbers are needed and its value type how each is parsed.
// Pieces beyond that length are ignored: "1/2/3" read as a `Vector2` gives 1 and 2.
template <class Vector>
Vector ParseSlashed(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '/');
    if (std::ssize(pieces) < Vector::length()) Fail("\"{}\" is not {} numbers", text, Vector::length());
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = Parse<typename Vector::value_type>(pieces[axis]);
    return vector;
}

/// Each group with its brackets. A group holds at least one character and no line break.
std::vector<std::string_view> FindGroups(std::string_view text) {
    std::vector<std::string_view> groups;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        // Searching from `open + 2` keeps "[]" from counting as a group.
        const size_t close = text.find(']', open + 2);
        if (close == std::string_view::npos) break;
        // Without a line break `find` gives `npos`, which is never below `close`. With one inside,
        // the search resumes at the next "[", which may still open a valid group before the same
        // "]".
        if (text.find('\n', open) < close) continue;
        groups.push_back(text.substr(open, close - open + 1));
        open = close;
    }
    return groups;
}

// Drops inner brackets too, so "[[a]" yields "a".
std::string ContentOf(std::string_view group) {
    return Replace(Replace(group, "[", ""), "]", "");
}

/// Latin, Arabic, Devanagari and full-width.
bool IsDigit(char32_t letter) {
    // Each entry is the zero of a script whose ten digits follow one another in Unicode.
    constexpr char32_t Zeros[] = {U'0', 0x660, 0x6F0, 0x966, 0xFF10};
    return std::ranges::any_of(Zeros, [letter](char32_t zero) { return letter >= zero && letter <= zero + 9; });
}

template <class Test>
std::string Without(std::string_view text, Test isUnwanted) {
    std::u32string letters = ToUtf32(text);
    std::erase_if(letters, isUnwanted);
    return ToUtf8(letters);
}

// Dividing before `abs` keeps even the lowest `int64_t` in range. The sign is lost and fractions
// are cut: -15,000,000 ticks count as 1 second.
int64_t WholeSeconds(int64_t ticks) {
    return std::abs(ticks / Util::TicksPerSecond);
}

}  // namespace

Vector2 Util::StrToV2(std::string_view text) {
    return Contains(text, "/") ? ParseSlashed<Vector2>(text) : Vector2();
}

glm::ivec2 Util::StrToV2Int(std::string_view text) {
    return Contains(text, "/") ? ParseSlashed<glm::ivec2>(text) : glm::ivec2();
}

// Unlike the two-number versions, this has no default, so a text without slashes is a `Failure`.
Vector3 Util::StrToV3(std::string_view text) {
    return ParseSlashed<Vector3>(text);
}

std::vector<std::string> Util::GetBracket(std::string_view text) {
    std::vector<std::string> contents;
    for (const std::string_view group : FindGroups(text)) contents.push_back(ContentOf(group));
    return contents;
}

std::string Util::ConfigToColorStr(std::string_view text) {
    std::string result(text);
    // The groups are views into `text`, not into `result`, so they stay valid while `result` is
    // rewritten.
    for (const std::string_view group : FindGroups(text)) {
        const std::vector<std::string> pieces = Split(ContentOf(group), '-');
        if (pieces.size() < 2) Fail("the colour group {} has no \"-\"", group);
        result = Replace(result, group, fmt::format("<color={0}>{1}</color>", pieces[0], pieces[1]));
    }
    return result;
}

Color Util::StrToColor(std::string_view text) {
    return Content::TryParseColor(text).value_or(White);
}

std::string Util::LoadLibrary(int kind) {
    return TextLibrary::Current().Text(kind);
}

std::string Util::Translate(const std::string& text) {
    return TextLibrary::Current().Translate(text);
}

Asset<Sprite> Util::LoadIcon(const std::string& path) {
    Asset<Sprite> icon = GameMainKestova::Ins->Assets->TryLoad<Sprite>(path);
    if (!icon) Log::Error(path);
    return icon;
}

Asset<Sprite> Util::LoadUIAtlas(const std::string& path, const std::string& name) {
    const Asset<SpriteAtlas> atlas = GameMainKestova::Ins->Assets->TryLoad<SpriteAtlas>(path);
    if (!atlas) Log::Error(name);
    return atlas ? atlas->Find(name) : nullptr;
}

Asset<Sprite> Util::LoadSprite(const std::string& path) {
    return Content::Load<Sprite>(path);
}

Vector2 Util::ScreenToCanvas(Vector2 screen, const Node& canvas) {
    return Canvas::ScreenToLocal(canvas, screen);
}

// Goes by way of the screen: the model camera projects the world point, and the result is then
// mapped into the parent's space.
Vector2 Util::WordToCanvas(Vector3 worldPosition, const Node& parent) {
    return ScreenToCanvas(GameMainKestova::Ins->ModelCamera->WorldToScreen(worldPosition), parent);
}

// Works from the node's present scale, so repeated calls multiply. A scale of 1 on a screen of
// 2732 by 768 becomes 2 across and 1 up.
void Util::ScalerAdaptive(Node& node, Vector2 newScreen) {
    node.SetLocalScale({Vector2(node.LocalScale()) / ReferenceCanvas * newScreen, 0});
}

void Util::SetTransformDefinLocal(Node& node) {
    node.ResetLocal();
    node.SetRotation({});
}

EDirection Util::GetDirection(Vector2 self, Vector2 position) {
    const Vector2 offset = position - self;
    // Any difference in x wins, however small: an offset of (0.1, 50) is still `Right`.
    if (offset.x != 0) return offset.x < 0 ? EDirection::Left : EDirection::Right;
    return offset.y == 0 ? EDirection::None : offset.y < 0 ? EDirection::Down : EDirection::Up;
}

EDirection Util::GetDirection(const Node& self, Vector2 position) {
    // The inverse transform brings the point into the node's own space, so the node's rotation
    // decides which quadrant it falls in.
    const Vector2 offset = self.ToWorld().Inverse().Point(position);
    if (offset.x == 0 || offset.y == 0) return EDirection::None;
    if (offset.x < 0) return offset.y < 0 ? EDirection::LeftDown : EDirection::LeftUp;
    return offset.y < 0 ? EDirection::RightDown : EDirection::RightUp;
}

float Util::VectorAngle(Vector2 self, Vector2 target) {
    const Vector2 offset = target - self;
    // With x before y, `atan2` measures from straight up, and the absolute x keeps the result
    // between 0 and 180. The sign of x then picks the side: an offset of (1, 0) gives 90 and (-1,
    // 0) gives 360 - 90 = 270. Two equal points give 360.
    const float fromUp = std::atan2(std::abs(offset.x), offset.y) * RadiansToDegrees;
    return offset.x > 0 ? fromUp : 360 - fromUp;
}

float Util::VectorAngle(const Node& self, Vector2 target) {
    return VectorAngle(self.Position(), target);
}

FixedPoint Util::VectorAngle(const Fix64Vector2& dir1, const Fix64Vector2& dir2) {
    return Fix64Vector2::Angle(dir1, dir2);
}

bool Util::RandomBool(int value) {
    // The draw runs from 0 to 99, so 30 succeeds for the 31 values 0 to 30, and 99 or more always
    // succeeds. Without the first test, 0 would still succeed on a draw of 0.
    return value != 0 && Random::Range(0, 100) <= value;
}

uint32_t Util::GetTimeStamp() {
    return static_cast<uint32_t>(GetTimeStampMS() / 1000);
}

uint64_t Util::GetTimeStampMS() {
    return std::chrono::floor<std::chrono::milliseconds>(Calendar::UtcNow() - DateTime::UnixEpoch()).count();
}

DateTime Util::ConvertTimeTick(int64_t tick) {
    return DateTime::UnixEpoch() + Ticks(tick);
}

DateTime Util::ConvertTimeSecond(int sec) {
    // `TicksPerSecond` is 64 bits wide, which widens the product before it can overflow an `int`.
    return ConvertTimeTick(sec * TicksPerSecond);
}

// From an hour on, the seconds are dropped and the minute format takes over. 125 seconds read
// "2分5秒".
std::string Util::GetTimeStr_Sec(int64_t ticks) {
    const int64_t seconds = WholeSeconds(ticks);
    if (seconds >= 3600) return GetTimeStr_Min(ticks);
    return seconds >= 60 ? fmt::format("{0}分{1}秒", seconds / 60, seconds % 60) : fmt::format("{0}秒", seconds);
}

// Leftover seconds are cut, so less than a minute reads "0分". 90,000 seconds are 1,500 minutes or
// 25 hours, and read "1天1时0分".
std::string Util::GetTimeStr_Min(int64_t ticks) {
    const int64_t minutes = WholeSeconds(ticks) / 60;
    const int64_t hours = minutes / 60;
    if (hours >= 24) return fmt::format("{0}天{1}时{2}分", hours / 24, hours % 24, minutes % 60);
    return hours > 0 ? fmt::format("{0}时{1}分", hours, minutes % 60) : fmt::format("{0}分", minutes);
}

std::string Util::IntToRoman(int number) {
    // The order must stay descending, because the loop takes the largest value that fits. The
    // subtractive pairs are entries of their own, which makes 1994 come out as M, CM, XC, IV. Zero
    // and negative numbers give an empty string.
    constexpr std::pair<int, std::string_view> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string roman;
    for (const auto& [value, symbol] : Numerals) {
        for (; number >= value; number -= value) roman += symbol;
    }
    return roman;
}

std::string Util::RemoveNumber(std::string_view key) {
    return Without(key, IsDigit);
}

std::string Util::RemoveNotNumber(std::string_view key) {
    return Without(key, std::not_fn(IsDigit));
}

// Keeps ASCII digits only, unlike `RemoveNotNumber`, and joins what is left. Signs and separators
// vanish, so "-12a3" gives 123.
int Util::RemoveStr(std::string_view text) {
    return Parse<int>(Without(text, [](char32_t letter) { return letter < U'0' || letter > U'9'; }));
}

// Only NULs at the ends are stripped; those between other characters stay in the text.
std::string Util::Char2String(std::u16string_view chars, bool istrim) {
    while (istrim && chars.starts_with(u'\0')) chars.remove_prefix(1);
    while (istrim && chars.ends_with(u'\0')) chars.remove_suffix(1);
    return ToUtf8(chars);
}

// `RoutineHost` is called at once, so it must be set by then; calling an empty `std::function`
// throws.
RoutineHandle Util::WaitDestory(Ref<Node> node, float time) {
    return WaitDestory(RoutineHost(), std::move(node), time);
}

RoutineHandle Util::WaitDestory(Component& host, Ref<Node> node, float time) {
    return WaitForTheDelay::WaitTime(host, time, [node] {
        // The test belongs inside the action, since the node may have gone during the wait.
        if (node) node->DestroyNow();
    });
}

RoutineHandle Util::WaitSetActive(Ref<Component> component, bool enabled, float time) {
    return WaitForTheDelay::WaitTime(RoutineHost(), time, [component, enabled] {
        if (component) component->SetEnabled(enabled);
    });
}

RoutineHandle Util::WaitSetActive(Ref<Node> node, bool active, float time) {
    return WaitForTheDelay::WaitTime(RoutineHost(), time, [node, active] {
        if (node) node->SetActive(active);
    });
}
