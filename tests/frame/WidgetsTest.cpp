/*
 * Tests tooltips, underlines, button effects, hit areas, scrolling and goods cells, with real
 * pointer events where input matters. OnCanvas sets up a camera and a canvas on which one unit is
 * one pixel, and At turns a position relative to the canvas centre into a screen point.
 * DragAndDrop feeds such points to Input. List and grid callbacks record what they are told as
 * short strings, so order and repetition are checked as well.
 */
#include "engine/anim/Particles.h"
#include "engine/ui/Input.h"
#include "frame/widgets/CircularList.h"
#include "frame/widgets/GoodsGrid.h"
#include "frame/widgets/SizeToDragMode.h"
#include "frame/widgets/UIToolTipData.h"
#include "frame/widgets/UIUnderline.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using MKBasic::Common::GoodsGrid;
using MKBasic::UI::CircularList;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public EngineTest {
protected:
    // The half height of 384 matches the centre used by At; change both together, or pointer
    // positions miss their nodes.
    static Ref<Node> OnCanvas(std::string_view nodes) {
        Build(R"(<Node at="0 0 -10"><Camera main="true" halfHeight="384"/></Node>)");
        return Build(fmt::format("<Node><Canvas/>{}</Node>", nodes));
    }

    /// The screen point that lies so far from the canvas's centre.
    static Vector2 At(float x, float y) { return Vector2(683 + x, 384 + y); }

    // Press, move and release are queued before a single step, so they are handled together. Equal
    // points make a plain tap.
    void DragAndDrop(Vector2 from, Vector2 to) {
        Input::FeedPointerDown(0, from);
        Input::FeedPointerMove(0, to);
        Input::FeedPointerUp(0, to);
        StepFrames();
    }
};

TEST_F(WidgetsTest, TooltipGoesWhereItIsToldOrWhereThereIsRoom) {
    using enum UIToolTipData::EDirectionType;
    const Ref<Node> canvas = OnCanvas(R"(<Node name="Source" size="40 40"/><Node name="Panel" size="200 100"/>)");
    const struct {
        Vector2 source;
        UIToolTipData::EDirectionType type;
        Vector2 expected;
    } cases[] = {
        {{5, 7}, Top, {5, 57}},         {{5, 7}, Left, {-85, 7}},           {{100, 0}, None, {226, 0}},
        {{600, 0}, None, {474, 0}},     {{-100, 0}, None, {-226, 0}},       {{-600, 0}, None, {-474, 0}},
        {{100, 360}, None, {100, 272}}, {{-600, -360}, None, {-474, -334}},
    };
    UIToolTipData::Instance().offce = {6, 8};
    for (const auto& [source, type, expected] : cases) {
        canvas->Find("Source")->SetAnchoredPosition(source);
        const Vector2 placed =
            UIToolTipData::Instance().SetWindowPos(*canvas->Find("Source"), *canvas->Find("Panel"), *canvas, type, 10);
        EXPECT_EQ(placed, expected) << source.x << " " << source.y;
    }
}

using UnderlineTest = GameTest;

TEST_F(UnderlineTest, CountsCharactersAndNotBytes) {
    const Ref<Node> text = Build(R"(<Node><Text text="aé金"/><Node name="Line"><Text/><UIUnderline/></Node></Node>)");
    StepFrames();
    // The text takes six bytes in UTF-8 but has three characters.
    EXPECT_EQ(text->Require<Text>("Line")->GetText(), "___");
}

TEST_F(WidgetsTest, PressedButtonSparksDucksAndComesBackToItsOwnScale) {
    const Ref<Node> button = OnCanvas(R"(
        <Node size="100 100" scale="2">
          <Empty4Raycast/><UIBTScale/><UIBTEffects DownEffectList="Sparks"/>
          <Node name="Sparks"><Particles playOnEnable="false" burst="3"/></Node>
        </Node>)")
                                 ->Child(0);
    // The second press comes while the button is still small. Taking that moment's scale as the
    // one to return to would make it end below 2.
    for (int press = 0; press < 2; ++press) {
        DragAndDrop(At(0, 0), At(0, 0));
        StepSeconds(0.1);
        EXPECT_LT(button->LocalScale().x, 1);
    }
    // Two bursts of 3; the particles do not play on enable, so nothing else adds to the count.
    EXPECT_EQ(button->Require<Particles>("Sparks")->Count(), 6);
    StepSeconds(0.3);
    EXPECT_EQ(button->LocalScale().x, 2);
}

TEST_F(WidgetsTest, PolygonImageIsHitOnlyInsideItsOutline) {
    OnCanvas(R"(<Node at="100 0" size="100 100">
                  <UIImageAnomaly/><PolygonCollider points="-50 -50, 50 -50, 50 50, 0 0, -50 50"/>
                </Node>)");
    StepFrames();
    // The outline is a square with a notch cut from its top edge down to its centre. The first two
    // points lie left of the notch; the third is 20 above the centre, inside the rectangle but
    // outside the outline.
    EXPECT_TRUE(Input::HitTest(At(60, 20)));
    EXPECT_TRUE(Input::HitTest(At(80, 0)));
    EXPECT_FALSE(Input::HitTest(At(100, 20)));
}

TEST_F(WidgetsTest, ViewScrollsOnlyWhereItsContentOverflows) {
    const Ref<Node> view = Build(R"(<Node size="100 100"><ScrollView content="Content"/>
                                      <Node name="Content" size="100 101"><SizeToDragMode/></Node></Node>)");
    const Ref<ScrollView> scroll = view->GetComponent<ScrollView>();
    StepFrames();
    // One unit of extra height is enough to scroll, while a width equal to the view's is not.
    EXPECT_TRUE(!scroll->horizontal && scroll->vertical);
    scroll->content->SetSize({300, 100});
    StepFrames();
    EXPECT_TRUE(scroll->horizontal && !scroll->vertical);
}

TEST_F(WidgetsTest, CircularListRedrawsOnlyCellsWhoseItemChanged) {
    const Ref<Node> content = Build(R"(<Node size="0 0"><CircularList _cellSize="200 100"/></Node>)");
    const Ref<CircularList> list = content->GetComponent<CircularList>();
    std::vector<std::string> drawn;
    list->InitData(1, 4,
                   [&](int cell, int item, Vector3 at) { drawn.push_back(fmt::format("{}:{}@{}", cell, item, at.y)); });
    // Clears the record first, so the result holds just the cells redrawn by this one move,
    // returned as a copy.
    const auto scrollTo = [&](float y) {
        drawn.clear();
        content->SetAnchoredPosition({0, y});
        StepFrames();
        return drawn;
    };

    list->RefreshData(1, 10);
    EXPECT_EQ(content->Size(), Vector2(200, 1000));
    // Item i belongs to cell i % 4. Items 2 and 3 keep their cells, and only cells 0 and 1, left
    // by items 0 and 1, are drawn again.
    EXPECT_THAT(scrollTo(290), ElementsAre("0:4@-400", "1:5@-500"));
    EXPECT_THAT(scrollTo(310), IsEmpty());
    // The offset lies far past the end, and the window stops at the last four items, 6 to 9.
    EXPECT_THAT(scrollTo(5000), ElementsAre("2:6@-600", "3:7@-700", "0:8@-800", "1:9@-900"));

    drawn.clear();
    list->RefreshData(1, 2);
    // Two items do not fill four cells, yet all four are drawn, so the callback has to cope with
    // item numbers beyond the count.
    EXPECT_THAT(drawn, ElementsAre("0:0@0", "1:1@-100", "2:2@-200", "3:3@-300"));
}

// Records each call from the grid. A drop outside any cell comes with a null target and is noted
// as 0, which is no cell's Id here.
struct Item final : MKBasic::Common::IGoosForGrid {
    void SetPositionByGrid(Vector3 position) override { GetNode().SetPosition(position); }
    void SetGoodsGrid(GoodsGrid& cell) override { heard.push_back(fmt::format("in {}", cell.Id)); }
    void OnGridClick(bool draging) override { heard.push_back(fmt::format("click {}", draging)); }
    void OnBeginDrag(GoodsGrid&) override { heard.push_back("lift"); }
    void OnEndDrag(GoodsGrid&, GoodsGrid* target) override {
        heard.push_back(fmt::format("drop {}", target ? target->Id : 0));
    }

    std::vector<std::string> heard;
};

TEST_F(WidgetsTest, GoodsAreDraggedFromCellToCell) {
    const Ref<GoodsGrid> cell = OnCanvas(R"(
        <Node size="100 100"><Image/><GoodsGrid Id="1" _centerOffest="0 10 2"/></Node>
        <Node at="200 0" size="100 100"><Image/><GoodsGrid Id="2"/></Node>)")
                                    ->GetComponentInChildren<GoodsGrid>();
    const Ref<Item> item = Node::Create("Item")->AddComponent<Item>();
    cell->SetGoods(item);
    // Setting the same goods again is not announced a second time: "in 1" is heard once.
    cell->SetGoods(item);
    EXPECT_EQ(item->GetNode().Position(), Vector3(0, 10, 2));

    DragAndDrop(At(0, 0), At(210, 0));
    // The drop on cell 2 did not move the goods by itself, so cell 1 can lift them again. This
    // time there is no cell under the release point.
    DragAndDrop(At(0, 0), At(0, 300));
    cell->Drag = false;
    // With dragging off, the same gesture inside the cell counts as a click.
    DragAndDrop(At(0, 0), At(30, 0));
    EXPECT_THAT(item->heard, ElementsAre("in 1", "lift", "drop 2", "lift", "drop 0", "click false"));
}

}  // namespace
