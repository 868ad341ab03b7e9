/*
 * Checks number rows, a running counter and a progress bar through the images they drive. Number
 * tests build their nodes with WithFont and read the row back as text with Shown, so one string
 * covers digits, order and hidden places.
 */
#include "frame/numbers/ProgressBar.h"
#include "frame/numbers/UINumGun.h"
#include "frame/numbers/UINumber.h"
#include "frame/numbers/UINumberX.h"
#include "support/EngineTest.h"

namespace {

using namespace MKBasic::UI;

class NumbersTest : public EngineTest {
protected:
    // Names each sprite after the digit it stands for, which is what lets Shown turn images back
    // into text. The content is placed beside the font, on the same node or below it.
    static Ref<Node> WithFont(std::string_view content) {
        Ref<Node> node = Build(fmt::format("<Node><NumFont/>{}</Node>", content));
        for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            node->GetComponent<NumFont>()->SetSprite(digit, std::make_shared<Sprite>(Sprite{.name = digit}));
        }
        return node;
    }

    // Inactive images are included on purpose: a hidden place appears as "_", so the result also
    // tells how many images the row holds.
    static std::string Shown(const Node& node) {
        std::string shown;
        for (const Ref<Image>& image : node.GetComponentsInChildren<Image>(Inactive::Include)) {
            shown += image->IsActiveAndEnabled() ? image->sprite->name : "_";
        }
        return shown;
    }
};

TEST_F(NumbersTest, FixedRowAlignsPadsAndCuts) {
    using enum UINumber::AlignType;
    const Ref<Node> node = WithFont(R"(<UINumber font="." numbers="D1, D2, D3"/>
        <Repeat index="place" from="1" to="3"><Node name="D${place}"><Image/></Node></Repeat>)");
    const Ref<UINumber> number = node->GetComponent<UINumber>();
    // Zeros pad only on the left of a right-aligned number, so 42 aligned left stays "42_". A
    // negative value is shown as 0, and a number too long for the row keeps its leading digits:
    // 12345 gives "123".
    const std::tuple<UINumber::AlignType, bool, int, std::string> cases[] = {
        {rihgt, true, 7, "007"},  {rihgt, false, 8, "__8"},     {left, true, 42, "42_"},
        {left, false, -5, "0__"}, {rihgt, false, 12345, "123"},
    };
    for (const auto& [align, zeros, value, expected] : cases) {
        number->align = align;
        number->showZreo = zeros;
        number->SetValue(value);
        EXPECT_EQ(Shown(*node), expected);
    }
}

TEST_F(NumbersTest, CountGrowsTheRowAndEndsOnTheExactValue) {
    const Ref<Node> node = WithFont(R"(<UINumberX font="." align="center" space="20"/><UINumGun num="." time="2"/>)");
    const Ref<UINumGun> counter = node->GetComponent<UINumGun>();
    counter->SetData(0, 101);
    counter->GunDong();
    StepSeconds(1);
    // Halfway through two seconds the count stands near 50.5, and the fraction is cut off.
    EXPECT_EQ(Shown(*node), "50");
    StepSeconds(1.1);
    EXPECT_EQ(Shown(*node), "101");
    // Three digits spaced 20 apart and centred stand at -20, 0 and 20.
    EXPECT_EQ(node->Child(0)->LocalPosition().x, -20);
    EXPECT_EQ(node->Child(2)->LocalPosition().x, 20);

    counter->SetData(123456789, 9, 0);
    counter->GunDong();
    StepFrames();
    // The nine-digit start value has grown the row to nine images; they remain, and eight are
    // switched off for the single digit.
    EXPECT_EQ(Shown(*node), "9________");
}

TEST_F(NumbersTest, ProgressBarTakesEvenAFirstValueOfZeroAndNeedsNoCaption) {
    const Ref<Node> node = Build(R"(<Node><Image/><ProgressBar _value="."/></Node>)");
    const Ref<ProgressBar> bar = node->GetComponent<ProgressBar>();
    bar->SetProgress(0);
    // Zero must reach the image even if it equals the value a new bar starts with.
    EXPECT_EQ(node->GetComponent<Image>()->fill, 0);
    bar->Receive("Progress", "0.25");
    // There is no text node here, so the call has nothing to write to and must leave the fill
    // alone.
    bar->Receive("SetText", "1/4");
    EXPECT_EQ(node->GetComponent<Image>()->fill, 0.25f);
}

}  // namespace
