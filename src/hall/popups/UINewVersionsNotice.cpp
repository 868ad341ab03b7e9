#include "hall/popups/UINewVersionsNotice.h"

#include "hall/HallTexts.h"
#include "services/web/HallConnect.h"

namespace Kestova {

void UINewVersionsNotice::OnCreate() {
    HallPopup::OnCreate();
    const std::string notice = HallConnect::Instance().Aannouncement.value_or(Aannouncement()).MessageDetail;
    Text->SetText(notice.empty() ? Util::LoadLibrary(HallTexts::NoNotice)
                                 : Util::ConfigToColorStr(Replace(notice, "\\n", "\n")));
}

}  // namespace Kestova
