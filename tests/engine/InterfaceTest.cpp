#include <chrono>
#include <thread>

#include "engine/anim/Tween.h"
#include "engine/platform/Window.h"
#include "engine/render/Arrival.h"
#include "engine/render/Camera.h"
#include "engine/render/Preloader.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace {

/// Takes every pointer event of its node.
class Pad final : public Component, public PointerHandler {
public:
    bool Wants(PointerAction) const override { return true; }
    void OnPointer(PointerAction action, const PointerEvent& event) override {
        if (action == PointerAction::Down || action == PointerAction::Drag) under = event.under;
        if (action == PointerAction::Up) under = nullptr;
        if (action == PointerAction::Click) onClick();
    }

    Ref<Node> under;
    Action onClick;
};

class InterfaceTest : public EngineTest {
protected:
    void Show(std::string_view nodes) {
        canvas = Build(fmt::format("<Node><Canvas/>{}</Node>", nodes));
        StepFrames();
    }

    /// A frame of the game as a window shows it.
    void DrawFrame(Window& window, DrawList& picture) {
        StepFrames();
        picture.Build();
        window.Show(picture);
    }

    Vector2 At(std::string_view path) const { return Canvas::LocalToScreen(*canvas->Require(path), {}); }

    void Drag(Vector2 from, Vector2 to, bool lifts = true) {
        Input::FeedPointerDown(0, from);
        for (const float share : {0.5f, 1.0f}) Input::FeedPointerMove(0, Lerp(from, to, share));
        if (lifts) Input::FeedPointerUp(0, to);
        StepFrames();
    }

    void Tap(std::string_view path) { Drag(At(path), At(path)); }

    void Key(const char* name, bool down) {
        Input::FeedKey(name, down);
        StepFrames();
    }

    Ref<Node> canvas;
    int clicks = 0;
};

TEST_F(InterfaceTest, TheWholeReferenceIsThereOnAnyScreen) {
    Show(R"(<Node name="Corner" anchor="top-right"/>)");
    for (const auto& [screen, size] :
         {std::pair<Vector2, Vector2>{{683, 683}, {1366, 1366}}, {{3000, 1536}, {1500, 768}}}) {
        Screen::SetSize(screen);
        EXPECT_EQ(canvas->Size(), size);
        EXPECT_EQ(At("Corner"), screen);
    }
}

TEST_F(InterfaceTest, HitsFollowSortOrdersClipsAndGroups) {
    Show(R"(<Node name="Target" size="100" scale="1 1 0"><Image/></Node>
            <Node name="Mask" anchor="stretch"><Canvas sortOrder="300"/><Image color="clear"/></Node>
            <Node size="10" at="200 0"><Canvas sortOrder="900"/><ClipRect/><Node size="999"><Image/></Node></Node>
            <Node size="999"><Canvas sortOrder="900"/><CanvasGroup blocksPointer="false"/><Image/></Node>)");
    EXPECT_EQ(Input::HitTest(At("Target"))->Name(), "Mask");
    const Ref<Canvas> lift = canvas->Require("Target")->AddComponent<Canvas>();
    lift->sortOrder = 310;
    EXPECT_EQ(Input::HitTest(At("Target"))->Name(), "Target");
    lift->DestroyComponentNow();
    EXPECT_EQ(Input::HitTest(At("Target"))->Name(), "Mask");
}

TEST_F(InterfaceTest, AButtonGetsItsClickThoughAListenerDisablesItFirst) {
    Show(R"(<Node name="Go" size="100"><Image/></Node>)");
    const Ref<Pad> listener = canvas->Require("Go")->AddComponent<Pad>();
    const Ref<Button> button = canvas->Require("Go")->AddComponent<Button>();
    listener->onClick = [&] { button->SetInteractable(false); };
    button->onClick.Add([&] { ++clicks; });
    Tap("Go");
    Tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ADragStaysWithItsPadAndKeysAreFingers) {
    Show(R"(<Node name="Left" at="-100 0" size="100"><Image/><KeyBinding keys="A, Left"/></Node>
            <Node name="Right" at="100 0" size="100"><Image/><KeyBinding keys="D"/></Node>
            <Node name="Mask" anchor="stretch" active="false"><Image/></Node>)");
    const Ref<Pad> left = canvas->Require("Left")->AddComponent<Pad>();
    const Ref<Pad> right = canvas->Require("Right")->AddComponent<Pad>();
    Drag(At("Left"), At("Right"), false);
    EXPECT_EQ(left->under, &right->GetNode());
    EXPECT_FALSE(right->under);
    left->GetNode().SetActive(false);
    StepFrames();
    EXPECT_FALSE(left->under) << "a pad that is hidden lets go";

    left->GetNode().SetActive(true);
    Input::SetMultiTouch(false);
    Key("left", true);
    Key("D", true);
    EXPECT_TRUE(left->under && right->under);
    right->under = nullptr;
    Key("Left", false);
    EXPECT_TRUE(right->under) << "the key that is still held speaks up again";

    canvas->Require("Mask")->SetActive(true);
    Key("A", true);
    EXPECT_FALSE(left->under);
}

TEST_F(InterfaceTest, AKeyThatTapsClicksOnceAsItGoesDown) {
    Show(R"(<Node name="Strike" size="100 100"><Image/><Button/><KeyBinding keys="Space" taps="true"/></Node>)");
    canvas->Require<Button>("Strike")->onClick.Add([this] { ++clicks; });
    for (const bool isDown : {true, true, false}) {
        Key("Space", isDown);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(InterfaceTest, AListRecyclesItsCellsAndADragIsNoClick) {
    Show(R"(<Node name="List" size="200 300">
              <ClipRect/><ScrollView content="Content"/><RecyclingList cell="Row"/>
              <Node name="Content"><Node name="Row" size="200 100" active="false"><Image/><Button/></Node></Node>
            </Node>)");
    const Ref<RecyclingList> list = canvas->Require<RecyclingList>("List");
    list->Show(1000, [&](Node& cell, int item) {
        cell.GetComponent<Button>()->onClick.Clear();
        cell.GetComponent<Button>()->onClick.Add([this, item] { clicks += item; });
    });
    StepSeconds(1);
    EXPECT_NEAR(At("Row1").y, At("List").y, 0.1f);
    Drag(At("Row1"), At("Row1") + Vector2(0, 40));
    EXPECT_EQ(clicks, 0);

    list->ScrollTo(5000);
    StepSeconds(1);
    Tap("Row999");
    EXPECT_EQ(clicks, 999);
    EXPECT_LT(canvas->Require("Content")->ChildCount(), 8);

    list->Show(2, nullptr);
    StepSeconds(2);
    EXPECT_NEAR(At("Row1").y, At("List").y, 0.1f) << "a list that shrinks springs back";
}

TEST_F(InterfaceTest, ASliderFollowsThePointerAndAFieldTakesComposedText) {
    Show(R"(<Node name="Volume" at="0 200" size="200 40"><Image/><Slider max="10"/></Node>
            <Node name="Field" size="200 40"><Image/><InputField label="." limit="3"/><Text/></Node>)");
    Drag(At("Volume"), At("Volume") + Vector2(50, 90));
    EXPECT_FLOAT_EQ(canvas->Require<Slider>("Volume")->Value(), 7.5f);

    Tap("Field");
    Input::FeedComposition("qiu");
    Key("Backspace", true);
    EXPECT_EQ(canvas->Require<Text>("Field")->GetText(), "qiu");
    Input::FeedText("球");
    Input::FeedKey("Left", true);
    Input::FeedText("😀a");
    Tap("Volume");
    EXPECT_EQ(canvas->Require<InputField>("Field")->Value(), "😀球");
    EXPECT_FALSE(Input::TextEntryArea());
}

TEST(TextLayout, BreaksLinesAsEachScriptWants) {
    const auto lines = [](const std::string& text, float width) {
        TextLayout layout;
        layout.Update(text, {.size = 10, .tags = true, .wrap = true, .room = {width, 0}});
        std::vector<std::string> result(layout.lineWidths.size());
        for (const TextLayout::Letter& letter : layout.letters)
            result[letter.line] += ToUtf8(std::u32string{letter.code});
        return result;
    };
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"kick <color=#ff0000>the</color> ball", 40, {"kick the ", "ball"}},
        {"a<b\n\nc", 99, {"a<b\n", "\n", "c"}},
        {"mm", 1, {"m", "m"}},
        // Closing punctuation never starts a line, nor opening punctuation ends one.
        {"一二三，四", 30, {"一二", "三，四"}},
        {"一二（三）", 30, {"一二", "（三）"}},
        {"一二三「四」五", 40, {"一二三", "「四」五"}},
        // A grade or a number stays with the character that it belongs to.
        {"达到B-级", 30, {"达到", "B-级"}},
        {"冷却20秒", 30, {"冷却", "20秒"}},
        {"每天第7天", 30, {"每天", "第7天"}},
        // No paragraph ends with a character alone, nor with one and its punctuation.
        {"未完成不可领取", 30, {"未完成", "不可", "领取"}},
        {"未完成不可领取。\n一二", 30, {"未完成", "不可", "领取。\n", "一二"}},
        {"一二三四", 40, {"一二三四"}},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(lines(text, width), expected) << text;
}

TEST_F(InterfaceTest, WhatIsDrawnIsSortedBlendedClippedAndBatched) {
    Screen::SetSize({100, 100});
    Build(R"(<Node><Camera background="#0000ff"/></Node>)");
    canvas = Build(R"(
        <Node>
          <Canvas reference="100"/>
          <Node at="-25 25" size="50"><Canvas sortOrder="1"/><Image color="#ff0000"/></Node>
          <Node anchor="stretch-top" size="0 50" pivot="0.5 1"><CanvasGroup alpha="0.5"/><Image color="#00ff00"/></Node>
          <Node at="-25 -25" size="50"><ClipRect/><Node size="999"><Image color="#ff0000" additive="true"/></Node></Node>
          <Node at="25 -25" size="20"><Image color="#ffffff" outline="4" outlineColor="#000000"/></Node>
        </Node>)");
    Window window({.isOffscreen = true});
    DrawList picture;
    picture.Build();
    const Bitmap shot = window.Capture(picture);
    // The outlined square in the lower right has its outline all round, corners too.
    const std::pair<glm::ivec2, Vector3> expected[] = {
        {{25, 25}, {255, 0, 0}},     {{75, 25}, {0, 128, 127}}, {{25, 75}, {255, 0, 255}}, {{92, 92}, {0, 0, 255}},
        {{75, 75}, {255, 255, 255}}, {{63, 75}, {0, 0, 0}},     {{86, 75}, {0, 0, 0}},     {{75, 63}, {0, 0, 0}},
        {{75, 86}, {0, 0, 0}},       {{63, 63}, {0, 0, 0}},     {{86, 86}, {0, 0, 0}},     {{59, 75}, {0, 0, 255}}};
    for (const auto& [point, color] : expected) {
        const uint8_t* pixel = shot.At(point.x, point.y);
        EXPECT_LT(glm::distance(Vector3(pixel[0], pixel[1], pixel[2]), color), 4) << point.x << " " << point.y;
    }
    EXPECT_LE(window.Show(picture), 3);
}

// Its templates are read at once, and their small pictures decoded while the window is made; its first frame waits for
// the large one, so that it has them all.
TEST_F(InterfaceTest, ALoadingScreenHasItsPicturesInItsFirstFrameAndWaitsOnlyWhileItIsDrawn) {
    canvas = Build(R"(<Node><Canvas/></Node>)");
    Preloader::Add(*canvas, "tests/engine/content/Pictures.prefab", true);
    const Ref<Preloader> preloader = canvas->GetComponent<Preloader>();
    EXPECT_TRUE(preloader->HasReadAll());
    StepFrames();
    EXPECT_FALSE(preloader->IsBusy());

    Window window({.isOffscreen = true});
    DrawList picture;
    DrawFrame(window, picture);
    EXPECT_FALSE(preloader->IsBusy());
    DrawFrame(window, picture);
    EXPECT_FALSE(preloader->IsBusy());
}

// Of two banners for two outcomes, only the one that came is loaded ahead.
TEST_F(InterfaceTest, APreloaderExpectsNothingOfTheNodeThatItLeavesOut) {
    for (const auto& [leftOut, isExpected] : {std::pair{"Dot", true}, {"Wide", false}}) {
        const Ref<Node> screen = Build(R"(<Node><Canvas/></Node>)");
        Preloader::AddWithout(*screen, "tests/engine/content/Pictures.prefab", leftOut);
        DrawList picture;
        for (int frame = 0; frame < 2; ++frame) {
            StepFrames();
            picture.Build();
        }
        EXPECT_TRUE(screen->GetComponent<Preloader>()->HasReadAll());
        EXPECT_EQ(Preloader::TakeExpected().large.size(), isExpected ? 1 : 0) << leftOut;
        screen->DestroyNow();
    }
}

// A window's pictures are decoded on other threads while it is out of sight, and it is shown, its entrance only then
// beginning, once they are loaded. Where nothing is drawn it is shown at once.
TEST_F(InterfaceTest, AWindowIsShownOnceItsPicturesAreLoaded) {
    canvas = Build(R"(<Node><Canvas/></Node>)");
    const Asset<Template> pictures = Content::Load<Template>("tests/engine/content/Pictures.prefab");
    const Ref<Node> undrawn = pictures->Instantiate(canvas.Get());
    Arrival::Hold(*undrawn);
    EXPECT_FALSE(undrawn->GetComponent<Arrival>());
    undrawn->DestroyNow();

    Window window({.isOffscreen = true});
    DrawList picture;
    const auto isWaiting = [&] {
        return std::ranges::any_of(picture.polygons,
                                   [](const DrawList::Polygon& polygon) { return polygon.isArriving; });
    };
    DrawFrame(window, picture);
    const Ref<Node> shown = pictures->Instantiate(canvas.Get());
    Tweens::Scale(shown, 2.0f, 1).SetEase(Ease::Linear);
    Arrival::Hold(*shown);
    int hiddenFrames = 0;
    for (DrawFrame(window, picture); isWaiting() && hiddenFrames < 10; DrawFrame(window, picture)) {
        ++hiddenFrames;
        EXPECT_EQ(shown->LocalScale().x, 1);
        // Time for the other threads, which a busy machine may need, and far less than the most it is kept waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The small one is decoded at once, and the large one is loaded after it.
    EXPECT_GE(hiddenFrames, 2);
    EXPECT_LE(hiddenFrames, 5);
    EXPECT_EQ(picture.polygons.size(), 2);
    EXPECT_LT(shown->LocalScale().x, 1.02f);
}

// A window that takes the place of one that has gone leaves the last frame on the screen until all that the next frame
// shows is loaded, its entrance not begun.
TEST_F(InterfaceTest, AWindowInAnotherPlaceKeepsTheLastPictureUntilAllThatItShowsIsLoaded) {
    canvas = Build(R"(<Node><Canvas/></Node>)");
    const Asset<Template> pictures = Content::Load<Template>("tests/engine/content/Pictures.prefab");
    Window window({.isOffscreen = true});
    DrawList picture;
    DrawFrame(window, picture);
    const Ref<Node> shown = pictures->Instantiate(canvas.Get());
    Tweens::Scale(shown, 2.0f, 1).SetEase(Ease::Linear);
    Arrival::Hold(*shown, true);
    int keptFrames = 0;
    for (StepFrames(), picture.Build(); picture.keepsLastPicture && keptFrames < 10; picture.Build()) {
        ++keptFrames;
        EXPECT_EQ(window.Show(picture), 0);
        EXPECT_TRUE(std::ranges::all_of(picture.polygons, &DrawList::Polygon::isArriving));
        EXPECT_EQ(shown->LocalScale().x, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        StepFrames();
    }
    // What is decoded for it is waited for in those frames, as long as drawing one took.
    EXPECT_GE(keptFrames, 1);
    EXPECT_LE(keptFrames, 5);
    EXPECT_FALSE(Arrival::KeepsLastPicture());
    EXPECT_GT(window.Show(picture), 0);
    EXPECT_TRUE(std::ranges::none_of(picture.polygons, &DrawList::Polygon::isArriving));
    shown->DestroyNow();

    // One that goes before it is shown lets the screen be drawn again.
    const Ref<Node> gone = pictures->Instantiate(canvas.Get());
    Arrival::Hold(*gone, true);
    EXPECT_TRUE(Arrival::KeepsLastPicture());
    gone->DestroyNow();
    EXPECT_FALSE(Arrival::KeepsLastPicture());
}

// A window that is hidden as soon as it is made, such as one kept for later, does not stand in anyone's place: the
// screen goes on being drawn, however long it stays hidden.
TEST_F(InterfaceTest, AWindowHiddenAsItIsMadeKeepsNoPicture) {
    canvas = Build(R"(<Node><Canvas/><Node name="Shelf" active="false"/></Node>)");
    const Asset<Template> pictures = Content::Load<Template>("tests/engine/content/Pictures.prefab");
    Window window({.isOffscreen = true});
    DrawList picture;
    DrawFrame(window, picture);
    const Ref<Node> hiddenAfter = pictures->Instantiate(canvas.Get());
    Arrival::Hold(*hiddenAfter, true);
    hiddenAfter->SetActive(false);
    const Ref<Node> underHidden = pictures->Instantiate(canvas->Require("Shelf").Get());
    Arrival::Hold(*underHidden, true);
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames();
        picture.Build();
        window.Show(picture);
    }
    EXPECT_FALSE(picture.keepsLastPicture);
    EXPECT_FALSE(Arrival::KeepsLastPicture());
}

}  // namespace
