/*
 * Creates the explanation window first and fills its two texts afterwards. The caller gets the
 * window back, so it can still hook into the closing, as a page that lends its mask does.
 */
#include "hall/popups/UIExplain.h"

#include "data/UIPathDefine.h"
#include "frame/helpers/Util.h"
#include "hall/HallTexts.h"
#include "hall/Shortcuts.h"

namespace Kestova {

Ref<UIExplain> UIExplain::Show(int row) {
    auto window = Windows().CreateUIByPath<UIExplain>(UIPathDefine::UIExplain);
    window->SetDate(Util::ConfigToColorStr(Util::LoadLibrary(row)), Util::LoadLibrary(HallTexts::Explanation));
    return window;
}

void UIExplain::SetDate(std::string_view explain, const std::string& title) {
    Text->SetText(Replace(explain, "\\n", "\n"));
    titleText->SetText(title);
}

}  // namespace Kestova
