/*
 * Feeds pointer events to the movement stick and the button layout editor, and checks what they
 * report and store. Panels are built from inline markup under the top window layer, and their
 * nodes are bound to the controls by hand before InitData. The layout passes through
 * UIViewLocalData into SettingsStore, where a position is text of the form x/y.
 */
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "hall/popups/UIViewLocalData.h"
#include "hall/popups/UIViewSetting.h"
#include "matchui/controls/UIMoveControl.h"
#include "support/GameTest.h"

namespace {

using namespace Kestova;
using testing::ElementsAre;

class ControlsTest : public GameTest {
protected:
    static Ref<Node> OnTop(std::string_view xml) {
        return Build(xml, Windows().GetUIParent(MKBasic::UI::UIType::TopUI));
    }

    void Drag(Vector2 from, Vector2 to) {
        // Down, move and up are all fed before the one frame step, so a control that merely looked
        // at the pointer once a frame would miss the drag.
        Input::FeedPointerDown(0, from);
        Input::FeedPointerMove(0, to);
        Input::FeedPointerUp(0, to);
        StepFrames();
    }
};

TEST_F(ControlsTest, JoystickAnswersOnlyOnTheLeftHalfAndReturnsToRest) {
    const Ref<Node> area = OnTop(R"(<Node anchor="stretch"><Image/>
        <Node name="Base" at="-400 -200"><Include template="Widgets/Joystick"/></Node></Node>)");
    UIMoveControl stick;
    stick.Canvas = area;
    stick.touchRange = area->GetComponent<Image>();
    stick.hangBJ = area->Require("Base");
    stick.handRect = area->Require("Knob");
    stick.InitData();
    std::vector<EDirection> heard;
    stick.OnUIMoveControl.Add([&](EDirection direction) { heard.push_back(direction); });

    Drag({300, 600}, {100, 620});
    Drag({300, 600}, {300, 400});
    Drag({900, 600}, {1100, 600});
    using enum EDirection;
    // Left comes from the first drag, 200 to the left. The vertical drag gives no direction, and
    // the one starting at x 900 never gives Right.
    EXPECT_THAT(heard, ElementsAre(Left, None, None, None, None));
    EXPECT_EQ(stick.hangBJ->AnchoredPosition(), Vector2(-400, -200));
}

TEST_F(ControlsTest, LayoutEditorStoresDraggedButtonsAndKeepsTheMoveControl) {
    const Ref<Node> panel = OnTop(R"(<Node name="Editor" anchor="stretch"><Image/>
        <Repeat index="n" from="1" to="3">
          <Node name="Copy${n}" size="64 64"><Image/></Node>
          <Node name="Button${n}" at="${n}00 300" size="64 64"><Image/><Button/></Node>
        </Repeat>
        <Node name="Mark"><Image style="Decor"/></Node></Node>)");
    UIViewSetting editor;
    editor.rectTransform = panel;
    editor.attackRect = panel->Require<Image>("Copy1");
    editor.addAttackRect = panel->Require<Image>("Copy2");
    editor.skillRect = panel->Require<Image>("Copy3");
    editor.exit = panel->Require<Button>("Button1");
    editor.Reset = panel->Require<Button>("Button2");
    editor.save = panel->Require<Button>("Button3");
    editor.hightImage = panel->Require<Image>("Mark");
    editor.InitData(*panel->GetComponent<Image>());
    UIViewLocalData::SetMoveTouchPos({10.5f, -20});

    editor.SetActive(true);
    // Gripping 8 off the centre shows that the button moves by the drag's distance and does not
    // jump to the finger: (-74, -75) plus (-100, 50) is (-174, -25).
    const Vector2 grip = Canvas::LocalToScreen(editor.attackRect->GetNode(), {8, 8});
    Drag(grip, grip + Vector2(-100, 50));
    Tap("Editor/Button3");
    EXPECT_LT(glm::distance(UIViewLocalData::GetAttackBTPos(), Vector2(-174, -25)), 0.1f);
    EXPECT_EQ(SettingsStore::Current().GetString("KESTO_MOVEBT"), "10.5/-20");
    EXPECT_FALSE(panel->IsActive());

    editor.SetActive(true);
    Tap("Editor/Button2");
    // Reset goes back to the default place, not to the saved (-174, -25).
    EXPECT_EQ(editor.attackRect->GetNode().AnchoredPosition(), Vector2(-74, -75));
}

TEST_F(ControlsTest, StoredLayoutSurvivesBadTextAndSharesTheSettingsTypes) {
    SettingsStore& store = SettingsStore::Current();
    for (const char* text : {"", "12", "a/b", "1/2/3", "nan/1"}) {
        // Text that is not two finite numbers around one slash falls back to the default: 1/2/3
        // has a part too many, and nan parses as a float but is no position.
        store.SetString("KESTO_SKILLBT", text);
        EXPECT_EQ(UIViewLocalData::GetSkillBTPos(), Vector2(74, 75)) << text;
    }

    store.SetFloat("KESTO_SET_MUSIC", 0.6f);
    UIViewLocalData::SetSetMusic(true);
    UIViewLocalData::SetSetSound(false);
    UIViewLocalData::SetSetShake(false);
    // Turning music on keeps a volume already stored.
    EXPECT_EQ(store.GetFloat("KESTO_SET_MUSIC"), 0.6f);
    // The fallback of 1 makes a missing key fail here instead of passing as 0.
    EXPECT_EQ(store.GetFloat("KESTO_SOUND", 1), 0);
    EXPECT_EQ(store.GetInt("KESTO_SHAKE", 1), 0);
}

}  // namespace
