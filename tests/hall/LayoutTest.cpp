/*
 * Opens the game's windows in each language and at several screen sizes, and measures the live
 * scene for words and controls that a player could not read or touch. Sizes are converted to units
 * of a 1366x768 canvas, so one set of limits serves every screen. The helpers decide what is seen,
 * clipped or on the same layer; Frowns applies them to a whole tree and returns its complaints as
 * sentences. LayoutTest restarts the game in the language under test, and its Look visits a window
 * and the states its taps lead to, gathering complaints in a set so that repeats are reported
 * once.
 */
#include <optional>
#include <set>

#include <fmt/format.h>

#include "data/GameMainConfig.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/config/HostSettings.h"
#include "frame/windows/UIBase.h"
#include "support/GameTest.h"

using namespace Kestova;

namespace {

constexpr Vector2 Reference{1366, 768};
// Both limits are in canvas units, and the checks accept values down to Slack below them.
constexpr float SmallestLetters = 20;
constexpr float SmallestTarget = 64;
/// Rounding in the layouts, in canvas units.
constexpr float Slack = 0.5f;

/// Where a rectangle of a node's own space lies on the screen, in canvas units.
Rect OnCanvas(const Node& node, const Rect& local) {
    // The smaller ratio is taken, so the whole reference fits on the screen: 1024x768 gives about
    // 0.75, and 1792x768 gives 1 with spare width.
    const float unit = std::min(Screen::Size().x / Reference.x, Screen::Size().y / Reference.y);
    // Starts inside out, so that the first corner replaces both ends.
    Rect bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, since on a rotated node any of them may lie outermost.
    for (const Vector2& corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const Vector2 point = Canvas::LocalToScreen(node, corner) / unit;
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

Rect OnCanvas(const Node& node) {
    return OnCanvas(node, node.LocalRect());
}

/// How many canvas units one unit of the node's own space is tall.
float CanvasScale(const Node& node) {
    const float unit = std::min(Screen::Size().x / Reference.x, Screen::Size().y / Reference.y);
    const Vector2 origin = Canvas::LocalToScreen(node, {});
    // Measures a vertical step of one unit as a length, so the node's position cancels out and a
    // rotation does not change the result.
    return glm::length(Canvas::LocalToScreen(node, {0, 1}) - origin) / unit;
}

bool IsSeen(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        // Each group is judged alone and the values are not multiplied: two nested groups at 0.05
        // still count as seen.
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->alpha <= 0.01f)
            return false;
        if (std::abs(at->LocalScale().x) < 0.01f || std::abs(at->LocalScale().y) < 0.01f) return false;
    }
    return true;
}

bool IsClipped(const Node& node) {
    // Starts at the parent, so a node that merely carries a ClipRect itself is not excused from
    // the screen's edges.
    for (const Node* at = node.Parent().Get(); at; at = at->Parent().Get()) {
        if (at->GetComponent<ClipRect>()) return true;
    }
    return false;
}

/// The window or pop-up that a node belongs to: what lies on another is meant to cover it.
const Node* LayerOf(const Node& node) {
    // The nearest ancestor wins, the node itself included. A panel with an active mask inside a
    // window is therefore a layer of its own, and its words may cover the window's. Nodes outside
    // any layer get null and are compared with one another.
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at->GetComponent<MKBasic::UI::UIBase>()) return at;
        for (const Ref<Node>& child : at->Children()) {
            if (child->Name().ends_with("Mask") && child->IsActive()) return at;
        }
    }
    return nullptr;
}

/// A Chinese character that one line of several holds alone, which Chinese typesetting does not allow.
std::optional<char32_t> LoneCharacter(const TextLayout& layout) {
    constexpr std::u32string_view Punctuation = U"，。！？：；、…（）《》「」『』【】〈〉“”‘’";
    std::vector<std::u32string> lines(layout.lineWidths.size());
    for (const TextLayout::Letter& letter : layout.letters) {
        // Blanks and punctuation are left out, so a last line of "好。" counts as one character and
        // is caught.
        if (letter.code > U' ' && Punctuation.find(letter.code) == Punctuation.npos)
            lines.at(letter.line) += letter.code;
    }
    for (const std::u32string& line : lines) {
        // Text on a single line is exempt, and so is a lone character below U+2E80, such as a
        // Latin letter or a digit.
        if (lines.size() > 1 && line.size() == 1 && line.front() >= U'\u2E80') return line.front();
    }
    return std::nullopt;
}

/// What a player would frown at in the windows below `root`: words too small to read, spilling out of their place or
/// leaving a character alone on a line, a control too small to touch, or either off the screen.
std::vector<std::string> Frowns(const Node& root) {
    std::vector<std::string> found;
    // The screen in canvas units is at least as large as the reference: 1024x768 becomes about
    // 1366x1024, and 1792x768 stays as it is.
    const Rect screen{{}, Screen::Size() / std::min(Screen::Size().x / Reference.x, Screen::Size().y / Reference.y)};
    const auto offScreen = [&](const Node& node) {
        const Rect at = OnCanvas(node);
        // What lies in a clipped area, such as a list, may reach beyond the screen.
        return !IsClipped(node) && (at.min.x < screen.min.x - Slack || at.min.y < screen.min.y - Slack ||
                                    at.max.x > screen.max.x + Slack || at.max.y > screen.max.y + Slack);
    };
    struct Ink {
        std::string name;
        const Node* layer;
        Rect at;
    };
    std::vector<Ink> inks;
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>()) {
        const Node& node = text->GetNode();
        if (!text->IsEnabled() || text->GetText().find_first_not_of(' ') == std::string::npos || !IsSeen(node))
            continue;
        // The text is laid out again here with its own settings and the node's size. The letters
        // are then measured by the layout's size and not the text's, so text shrunk to fit is
        // judged as it is drawn.
        TextLayout layout;
        layout.Update(text->GetText(),
                      {text->font, text->size, text->lineSpacing, text->tags, text->wrap, text->shrink, node.Size()});
        const float letters = layout.size * CanvasScale(node);
        const Vector2 extent = layout.Extent();
        // Width always counts, but height only when there are several lines: a single line may
        // stand taller than its node.
        const bool spills =
            extent.x > node.Size().x + 1 || (layout.lineWidths.size() > 1 && extent.y > node.Size().y + 1);
        const std::string name = fmt::format("{} \"{}\"", node.Path(), text->GetText());
        if (letters < SmallestLetters - Slack) found.push_back(fmt::format("{} is {:.0f} high", name, letters));
        if (spills) found.push_back(fmt::format("{} spills out of {}x{}", name, node.Size().x, node.Size().y));
        if (const std::optional<char32_t> lone = LoneCharacter(layout))
            found.push_back(fmt::format("{} leaves {} alone on a line", name, ToUtf8(std::u32string{*lone})));
        if (offScreen(node)) found.push_back(fmt::format("{} is off the screen", name));
        const Vector2 share = ShareOf(text->align);
        // The words seldom fill their node, so overlaps are judged by the ink. With a centred text
        // 80 wide in a node 200 wide, the share is 0.5 and the ink starts at 100 - 40 = 60 from
        // the edge.
        const Vector2 inkStart = node.LocalRect().At(share) - extent * share;
        inks.push_back({name, LayerOf(node), OnCanvas(node, {inkStart, inkStart + extent})});
    }
    for (size_t first = 0; first < inks.size(); ++first) {
        for (size_t second = first + 1; second < inks.size(); ++second) {
            // The shared area must be more than 5 units both wide and high, so lines that merely
            // touch at their margins pass.
            const Rect both = inks[first].at.Intersection(inks[second].at);
            if (inks[first].layer == inks[second].layer &&
                std::min(both.Width(), both.Height()) > SmallestLetters / 4) {
                found.push_back(fmt::format("{} overlaps {}", inks[first].name, inks[second].name));
            }
        }
    }
    for (const Ref<Control>& control : root.GetComponentsInChildren<Control>()) {
        const Node& node = control->GetNode();
        if (!control->IsEnabled() || !control->IsInteractable() || !IsSeen(node)) continue;
        const Rect at = OnCanvas(node);
        // The shorter side decides: a button of 200x50 is reported however wide it is.
        if (std::min(at.Width(), at.Height()) < SmallestTarget - Slack) {
            found.push_back(fmt::format("{} is {:.0f}x{:.0f} to touch", node.Path(), at.Width(), at.Height()));
        }
        if (offScreen(node)) found.push_back(fmt::format("{} is off the screen", node.Path()));
    }
    return found;
}

class LayoutTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    LayoutTest() {
        Restart();
        // Set after the restart and before the game is loaded, so that loading already sees the
        // language under test.
        HostSettings::Override(GameMainConfig::Cfg.path, "GameLanguage", GetParam());
        UserData::SaveEveryLesson();
        LoadGame();
        Windows().CloseAll();
        StepFrames();
    }

    /// Once the window and what each tap opens have come to rest.
    void Look(std::string_view window, const std::vector<std::string_view>& taps, std::set<std::string>& frowns) {
        Windows().CreateUIByPath(window);
        StepSeconds(RestSeconds);
        const auto look = [&] {
            // The whole scene is examined, not just the window, so whatever else is up at that
            // moment is measured as well.
            for (const std::string& frown : Frowns(Scene::Root())) frowns.insert(frown);
        };
        look();
        // The taps build on one another: each acts on the state that the one before it left
        // behind.
        for (const std::string_view path : taps) {
            Tap(path);
            StepSeconds(RestSeconds);
            look();
        }
        Windows().CloseAll();
        StepFrames(2);
    }

    static constexpr double RestSeconds = 2;
};

TEST_P(LayoutTest, EveryWindowCanBeReadAndTouchedOnEveryScreen) {
    UserData::Instance().UpdateGold(10000);
    // A window is listed again when it needs another chain of taps from the start, because each
    // visit ends with everything closed.
    const std::pair<std::string_view, std::vector<std::string_view>> visits[]{
        {UIPathDefine::UIHall, {"UIHall/OpenMenu", "DownMenuMask", "UIHall/more"}},
        {UIPathDefine::UIUserPersonal, {"OpenGradingExplain"}},
        {UIPathDefine::UIUserPersonal, {"OpenGameData"}},
        {UIPathDefine::UINickName, {}},
        {UIPathDefine::UISet, {}},
        {UIPathDefine::UINewVersionsNotice, {}},
        {UIPathDefine::UIBackups, {}},
        {UIPathDefine::UIAccountBinding, {}},
        {UIPathDefine::UICashRewards, {}},
        {UIPathDefine::UIRank, {}},
        {UIPathDefine::UIGradingView, {}},
        {UIPathDefine::UISuperLeague, {"leagueExplain"}},
        {UIPathDefine::UISuperLeagueRank, {}},
        {UIPathDefine::UISignView, {"SignClick"}},
        {UIPathDefine::UITask, {"Task0/Claim"}},
        {UIPathDefine::UIShop, {"UIShop/Menu/Boxes", "Box1/Second"}},
        {UIPathDefine::UIShop, {"UIShop/Menu/Roles", "UIShop/Menu/Balls", "UIShop/Menu/Goods", "Good2/Buy"}},
        {UIPathDefine::UIRole, {"AttributesTab", "AddExperience"}},
        {UIPathDefine::UIRole, {"TrainingTab", "TalentsTab", "ShowTalents"}},
        {UIPathDefine::UISkill, {"Skill_300", "NextLevel"}},
        {UIPathDefine::UIGameOverGrading, {}},
        {UIPathDefine::UIMessageBox, {}},
    };
    // Narrower than the reference, equal to it and wider: ratios of about 1.33, 1.78 and 2.33.
    for (const Vector2& size : {Vector2(1024, 768), Vector2(1366, 768), Vector2(1792, 768)}) {
        Screen::SetSize(size);
        std::set<std::string> frowns;
        for (const auto& [window, taps] : visits) Look(window, taps, frowns);
        // The level-up opens over the hall for as long as a level is unpaid.
        UserData::Instance().MyRoleData->level.SetValue(3);
        Look(UIPathDefine::UIUpGrade, {}, frowns);
        // Put back so that the next size begins without a level owed.
        UserData::Instance().MyRoleData->level.SetValue(1);
        // Adds a failure without stopping, so a single run lists the complaints of all sizes.
        for (const std::string& frown : frowns) ADD_FAILURE() << fmt::format("{}x{}: {}", size.x, size.y, frown);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, testing::Values("English", "Chinese"));

}  // namespace
