/*
 * Lets the role in the hall say one random line from the language table, then closes itself.
 * `OnStart` sorts the lines by role kind and goes on only if the role's figure is there, the dice
 * allow it and there is a line to say. `Say` then places the bubble over the figure, fades it in
 * with a wobble, waits and fades it out.
 */
#include "hall/UIHallRoleTips.h"

#include "data/GameConfigMgr.h"
#include "frame/helpers/Util.h"
#include "hall/Shortcuts.h"
#include "hall/UIHall.h"

namespace Kestova {
namespace {

/// Row 20312 is the twelfth line of role 30000.
constexpr int FirstTipRow = 20001, LastTipRow = 29999;
// Dividing by `RowsPerRole` drops the line number, and the remainder drops the leading 2. Row
// 20312 gives 203, then 3, then kind 30000.
constexpr int RowsPerRole = 100, KindsPerRole = 10000;

constexpr Vector3 AboveFeet{0, 1.5f, 0};
constexpr Shake Wobble{.seconds = 0.4f, .strength = 0.35f};
constexpr float FadeSeconds = 0.5f, ReadingSeconds = 3;

}  // namespace

void UIHallRoleTips::OnStart() {
    CollectTips();
    uihall = UIHall::Find();
    const int kind = Profile().curRoleKind.Value();
    const bool hasSpeaker = uihall && uihall->curRole;
    // The test for the kind must come before `tipsDic.at` below, which throws for a role without
    // lines.
    if (!hasSpeaker || !Util::RandomBool(GameConfigMgr::GameMainConfig().tipsPro) || !tipsDic.contains(kind)) {
        return Close();
    }
    // Behind the hall's buttons and menus.
    GetNode().SetParent(&uihall->GetNode());
    GetNode().SetSiblingIndex(0);
    ImageBG = window->GetComponentInChildren<Image>(Inactive::Include);
    const auto& lines = tipsDic.at(kind);
    Run(Say(lines[Random::Range(0, static_cast<int>(lines.size()))]->kind));
}

void UIHallRoleTips::CollectTips() {
    for (const XmlConfig::LanguageLibraryItem& row : GameConfigMgr::LanguageLibrary->LanguageLibrarys) {
        if (row.kind < FirstTipRow || row.kind > LastTipRow) continue;
        // The dictionary keeps pointers into the table's rows, so the table must not be reloaded
        // while the bubble lives.
        tipsDic[row.kind / RowsPerRole % RowsPerRole * KindsPerRole].push_back(&row);
    }
}

Routine UIHallRoleTips::Say(int row) {
    // The place is worked out relative to this node, so the bubble must already hang in the hall.
    window->SetAnchoredPosition(Util::WordToCanvas(uihall->curRole->Position() + AboveFeet, GetNode()));
    CanvasGroup->alpha = 0;
    tipsText->SetText(Util::LoadLibrary(row));
    co_await NextFrame();

    // The words come with the bubble, which is never seen empty.
    Tweens::Fade(CanvasGroup, 1, FadeSeconds);
    windowTween = Tweens::ShakeScale(ImageBG->GetNode(), Wobble).From();
    // The wait starts together with the fade-in. Of its 3.4 s the bubble is fully visible for
    // about 2.9 s.
    co_await Seconds(Wobble.seconds + ReadingSeconds);
    Tweens::Fade(CanvasGroup, 0, FadeSeconds).OnComplete({this, &UIHallRoleTips::Close});
}

}  // namespace Kestova
