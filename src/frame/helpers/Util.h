#pragma once

#include "engine/Engine.h"

namespace Engine {
class FixedPoint;
struct DateTime;
struct Sprite;
}  // namespace Engine

namespace Kestova {
enum class EDirection;
}

namespace MKFrameSync::Math {
struct Fix64Vector2;
}

/// The helpers that tables, windows and matches share. The game root carries one, but all of them are static.
class Util final : public Component {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    // The small syntaxes inside table texts. Malformed text is a `Failure`.

    /// "x/y". A text without a slash is zero.
    static Vector2 StrToV2(std::string_view text);
    static glm::ivec2 StrToV2Int(std::string_view text);
    static Vector3 StrToV3(std::string_view text);
    /// The contents of each group in square brackets.
    static std::vector<std::string> GetBracket(std::string_view text);
    /// Turns each "[#ff0000-Fire]" into a colour tag. A group without "-" is a `Failure`.
    static std::string ConfigToColorStr(std::string_view text);
    /// White for a text that is no colour.
    static Color StrToColor(std::string_view text);

    // Texts and sprites.

    /// A row of the language table, in the game's language.
    static std::string LoadLibrary(int kind);
    /// A server's text in the game's language, if a row of the table has it in either. Otherwise the text itself.
    static std::string Translate(const std::string& text);
    /// These two log what is missing and give none; for `LoadSprite` it is a `Failure`.
    static Asset<Sprite> LoadIcon(const std::string& path);
    static Asset<Sprite> LoadUIAtlas(const std::string& path, const std::string& name);
    static Asset<Sprite> LoadSprite(const std::string& path);

    // Points and directions.

    static Vector2 ScreenToCanvas(Vector2 screen, const Node& canvas);
    /// Where a point of the court is seen, in `parent`'s own space.
    static Vector2 WordToCanvas(Vector3 worldPosition, const Node& parent);
    /// Rescales what was laid out for the reference canvas.
    static void ScalerAdaptive(Node& node, Vector2 newScreen);
    static void SetTransformDefinLocal(Node& node);
    /// Left or right where there is any difference in x, otherwise up or down.
    static Kestova::EDirection GetDirection(Vector2 self, Vector2 position);
    /// The quadrant in the node's own axes; none on an axis.
    static Kestova::EDirection GetDirection(const Node& self, Vector2 position);
    /// Degrees clockwise from straight up, which is 360.
    static float VectorAngle(Vector2 self, Vector2 target);
    static float VectorAngle(const Node& self, Vector2 target);
    /// Radians between two directions, from 0 to pi.
    static FixedPoint VectorAngle(const MKFrameSync::Math::Fix64Vector2& dir1,
                                  const MKFrameSync::Math::Fix64Vector2& dir2);

    // Chance.

    /// Never for 0; otherwise `value` + 1 times in 100.
    static bool RandomBool(int value);
    /// Excludes `max`.
    static int RandomInt(int min, int max) { return Random::Range(min, max); }
    static float RandomFloat(float min, float max) { return Random::Range(min, max); }

    // Time. Stamps and conversions count from 1970; durations are ticks.

    static uint32_t GetTimeStamp();
    static uint64_t GetTimeStampMS();
    static DateTime ConvertTimeTick(int64_t tick);
    static DateTime ConvertTimeSecond(int sec);
    static std::string GetTimeStr_Sec(int64_t ticks);
    static std::string GetTimeStr_Min(int64_t ticks);

    // Text.

    static std::string IntToRoman(int number);
    static std::string RemoveNumber(std::string_view key);
    static std::string RemoveNotNumber(std::string_view key);
    /// The number that the text's digits make.
    static int RemoveStr(std::string_view text);
    /// `istrim` strips the NULs that fill a field of fixed width.
    static std::string Char2String(std::u16string_view chars, bool istrim);

    /// The name under which a record lists one of its members.
    template <Record T, class Member>
    static std::string GetVarName(Member T::*member) {
        T record{};
        std::string found;
        auto compare = [&](std::string_view name, const auto& field, const auto&...) {
            if (static_cast<const void*>(&field) == &(record.*member)) found = name;
        };
        record.Fields(compare);
        if (found.empty()) Fail("{} does not list that member", ReadableName(typeid(T)));
        return found;
    }

    // Nodes.

    /// Adds a new one; those that the node has go at the end of the frame.
    template <class T>
    static Ref<T> AddComponent(Node& node) {
        for (const Ref<T>& old : node.GetComponents<T>()) old->DestroyComponent();
        return node.AddComponent<T>();
    }

    // After `time` seconds of game time. Without a host the game root does the waiting.

    /// Gives that root, which the app names before the first scene.
    static inline std::function<Component&()> RoutineHost;

    static RoutineHandle WaitDestory(Ref<Node> node, float time);
    static RoutineHandle WaitDestory(Component& host, Ref<Node> node, float time);
    static RoutineHandle WaitSetActive(Ref<Component> component, bool enabled, float time);
    static RoutineHandle WaitSetActive(Ref<Node> node, bool active, float time);
};
