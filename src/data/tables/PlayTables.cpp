/*
 * Maps the Chinese words in a tutorial step's view and type cells to enum values by exact match; a
 * word outside the lists gives None, not an error.
 */
#include "data/tables/PlayTables.h"

namespace Kestova::XmlConfig {

EGuideView GuideDataItem::GuideView() const {
    if (view == "大厅") return EGuideView::UIHall;
    if (view == "游戏") return EGuideView::UIGame;
    return view == "技能" ? EGuideView::UISkill : EGuideView::None;
}

EGuideType GuideDataItem::GuideType() const {
    if (type == "提示") return EGuideType::hint;
    if (type == "提示点击") return EGuideType::hintClick;
    if (type == "强制") return EGuideType::constraint;
    return type == "下一步" ? EGuideType::nextStep : EGuideType::None;
}

}  // namespace Kestova::XmlConfig
