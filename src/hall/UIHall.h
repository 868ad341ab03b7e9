#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"
#include "game/popups/UIGrading.h"

class PlayerHallAnim;

namespace Kestova {

class GameMgr;
class UIBaseBTList;

namespace XmlConfig {
struct GuideDataItem;
}

/// The screen between matches: the player's role in the clubhouse, and a button for every other screen. A pop-up opens
/// over the hall; a larger window replaces it, and calls `Reopen` when it goes.
class UIHall final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("Center", Center);
        field("DownMenu", DownMenu);
        field("GradingCode", GradingCode);
        field("leftSkillRoot", leftSkillRoot);
        field("rightSkillRoot", rightSkillRoot);
        field("roleSkill", roleSkill);
        field("curMediumSkill", curMediumSkill);
        field("curCommonSkill", curCommonSkill);
        field("curMediumSkillRect", curMediumSkillRect);
        field("curCommonSkillRect", curCommonSkillRect);
        field("skillAtlas", skillAtlas);
        field("roleHead", roleHead);
        field("SkillUnlockAnimCurve", SkillUnlockAnimCurve);
        field("moreBtns", moreBtns);
    }

    /// The open hall, if there is one.
    static Ref<UIHall> Find();
    /// Opens the hall in place of a window that is going, unless that one goes with all the others or with the game.
    static void Reopen(const UIBase& leaving);

    // These reach the open hall. One that opens later reads everything anew.
    static void RefreshRedPoints();
    static void RefreshSkills();
    static void RefreshRole();

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::SceneUI; }
    void OnClose() override;

    void OnBTClick(Node& bt, const std::string& name);
    /// A pop-up opens over the hall.
    void OpenUIHallWindow();
    /// It has gone again.
    void ReturnHall();
    /// The matching screen opens over the hall, which stops getting the role's screens ready meanwhile: they are out of
    /// reach until it is cancelled, and the courts that it loads need the memory.
    void OpenMatching();

    /// The role on the podium; empty for a few frames whenever it changes.
    Ref<Node> curRole;
    bool isOpenWindow = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FindWidgets();
    void Listen(bool isListening);
    void BuildClubhouse();
    /// The screens and windows that the hall leads to most, so that their templates are read before they open.
    Routine ReadWindowsAhead();
    void Enter();
    void ShowWhatIsUnlocked();
    void CheckLevelUp() const;
    Routine UnlockGrading();
    void JoinTutorial();
    void OnGuideStep(const XmlConfig::GuideDataItem& step);
    Routine HighlightStep();
    void OnGuideOver();

    void ShowHeader() const;
    void ShowGrading() const;
    void ShowRedPoints() const;
    void ShowSkills() const;
    void ShowRole();
    Routine BringOnRole();
    void TapRole(Node& area, const PointerEvent& pointer) const;

    /// Escape that no window took: the player may be looking for the way out.
    void AskToQuit();
    Ref<UIBase> OpenOver(std::string_view path);
    void ReplaceWith(std::string_view path);
    void ShowDownMenu(bool isShown) const;
    void ToggleMore() const;
    Node& ButtonNode(const std::string& name) const;

    Ref<PlayerHallAnim> curRoleCode;
    int curRoleKind = 0;
    RoutineHandle roleArrival;
    Ref<Node> SiteBG;
    Ref<Kestova::GameMgr> GameMgr;

    Ref<Node> LeftUp, Left, LeftRight, RightUp, Right, RightDown, Center, DownMenu;
    Ref<CanvasGroup> DownMenuFade;
    Ref<Image> touchRoleRotate;
    Ref<UIGrading> GradingCode;
    Ref<UIBaseBTList> uIBassBTList;

    Ref<Text> playerName, playerLevel, playerGold, playerCoupon;
    Ref<Slider> playerExp;
    Ref<Image> roleHead;

    Ref<Text> welfareTimeText;
    Ref<Node> welfareAdvert, canReceive;

    /// The role's ultimate is on the left, the two equipped skills are on the right.
    Ref<Node> leftSkillRoot, rightSkillRoot;
    Ref<Image> roleSkill, curMediumSkill, curCommonSkill;
    Ref<Node> curMediumSkillRect, curCommonSkillRect;
    Asset<SpriteAtlas> skillAtlas;

    Curve SkillUnlockAnimCurve;
    Ref<Node> moreBtns;
    /// The last step of the tutorial that was posted to the hall.
    const XmlConfig::GuideDataItem* guideData = nullptr;
};

}  // namespace Kestova
