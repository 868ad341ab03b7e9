#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UIEffect.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

class UIBaseBTList;

/// The weekly league's page: the cup, the day's and the week's results and boxes, and the way into a league match. The
/// rules and all state are `SuperLeagueData`'s.
class UISuperLeague final : public MKBasic::UI::UIBase {
public:
    /// A box for so many wins in a day.
    struct BoxData {
        void Fields(auto& field) {
            field("gameObject", gameObject);
            field("Text", Text);
            field("boxIndex", boxIndex);
            field("meetGetBox", meetGetBox);
            field("noMeetGetBox", noMeetGetBox);
            field("meetGetText", meetGetText);
            field("noMeetGetText", noMeetGetText);
            field("StateEffect", StateEffect);
            field("button", button);
        }

        /// Takes a `LeagueClaim`.
        void Show(int state) const;

        Ref<Node> gameObject;
        Ref<Engine::Text> Text;
        int boxIndex = 0;
        /// The box's disc and the label's plate, for wins that have been reached and for those that have not.
        Ref<Image> meetGetBox, noMeetGetBox, meetGetText, noMeetGetText;
        Ref<Node> StateEffect;
        Ref<Button> button;
    };

    void Fields(auto& field) {
        UIBase::Fields(field);
        field("spriteAtlas", spriteAtlas);
        field("titleHead", titleHead);
        field("titleImage", titleImage);
        field("titleText", titleText);
        field("curDayWin", curDayWin);
        field("curDayWinPro", curDayWinPro);
        field("curDayAllGameCount", curDayAllGameCount);
        field("boxdata", boxdata);
        field("WeekBoxExplain", WeekBoxExplain);
        field("WeekWinPro", WeekWinPro);
        field("dayBoxExplain", dayBoxExplain);
        field("dayGamePre", dayGamePre);
        field("box2Line", box2Line);
        field("box3Line", box3Line);
        field("buttonText", buttonText);
        field("root", root);
        field("timeText", timeText);
    }

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowCup() const;
    void ShowResults() const;
    void UpdateBoxes();
    void ShowBonusBoxes() const;

    void OnBTClick(Node& button, const std::string& name);
    void Return();
    static void Start();

    Asset<SpriteAtlas> spriteAtlas;
    /// The cup's name plate, the cup and its name.
    Ref<Image> titleHead, titleImage;
    Ref<Text> titleText;
    Ref<Text> curDayWin, curDayWinPro, curDayAllGameCount;
    std::vector<BoxData> boxdata;
    Ref<Text> WeekBoxExplain, WeekWinPro, dayBoxExplain, dayGamePre;
    /// On the lines that lead to the second and the third box.
    Ref<UIEffect> box2Line, box3Line;
    Ref<Kestova::UIBaseBTList> UIBaseBTList;
    Ref<Text> buttonText;
    Ref<Node> root;
    Ref<Text> timeText;
};

}  // namespace Kestova
