/*
 * Puts the web side's notice, or a stock line when it is empty, into the panel and then fits the
 * panel to the text.
 */
#include "hall/popups/UINewVersionsNotice.h"

#include "frame/helpers/Util.h"
#include "hall/HallTexts.h"
#include "services/web/HallConnect.h"

namespace Kestova {
namespace {

constexpr float ShortestPage = 128, TallestPage = 480;

}  // namespace

void UINewVersionsNotice::OnCreate() {
    HallPopup::OnCreate();
    const std::string notice = HallConnect::Instance().Aannouncement.value_or(Aannouncement()).MessageDetail;
    Text->SetText(notice.empty() ? Util::LoadLibrary(HallTexts::NoNotice)
                                 : Util::ConfigToColorStr(Replace(notice, "\\n", "\n")));

    // The panel grows with the notice. A longer one scrolls.
    const Vector2 page = Text->GetNode().Parent()->Size();
    // Only the difference is added to root: a text 300 high on a page of 200 adds 100, while one
    // of 900 counts as 480.
    const float height = Clamp(Text->PreferredSize(page.x).y, ShortestPage, TallestPage);
    root->SetSize(root->Size() + Vector2(0, height - page.y));
}

}  // namespace Kestova
