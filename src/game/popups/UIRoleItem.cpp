/*
 * Fills a role's card from a shop row and passes clicks back to the list that owns it. OnRenderer
 * comes first, because it sets the owner and the kind that UpdateGrade and OnButton rely on.
 * Calling it again gives the same cell another role.
 */
#include "game/popups/UIRoleItem.h"

#include "data/GameConfigMgr.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"

namespace Kestova {

std::vector<const XmlConfig::GameStore*> UIRoleItem::RoleRows() {
    return GameConfigMgr::GameData->GameStoreDic.At(std::string(XmlConfig::GameStore::ShopType_Role));
}

void UIRoleItem::OnRenderer(IRoleItemParent& owner, const XmlConfig::GameStore& row) {
    _uirole = &owner;
    kind = row.shopKind;
    icon->sprite = owner.spriteAtlas().Find(fmt::format("UIRole-{}", kind));
    Select->SetActive(owner.CurRoleKind() == kind);

    const bool isUsable = UserData::Instance().GetProbationSkin(kind) != nullptr;
    UIEffect::SetActive(icon->GetNode(), !isUsable);
    bg->SetActive(isUsable);
    if (isUsable) UpdateGrade();
}

void UIRoleItem::UpdateGrade() {
    const SpriteAtlas& atlas = _uirole->spriteAtlas();
    const std::string& name =
        GrowSysHelper::GetRoleProperty(UserData::Instance().MyRoleData->GrowupData, kind).gradep.Name;
    // The letter and the sign are separate sprites: for "A-" the letter is found under "A" and the
    // sign under the full "A-". A plain "S" hides the sign.
    grade->sprite = atlas.Find(name.substr(0, 1));
    grade->SetNativeSize();

    const bool hasSign = name.size() > 1;
    gradeSymbol->GetNode().SetActive(hasSign);
    if (!hasSign) return;
    gradeSymbol->sprite = atlas.Find(name);
    gradeSymbol->SetNativeSize();
}

void UIRoleItem::OnButton() {
    Tonnel::Core::GameMainKestova::Ins->PlayClickAudio();
    // Before the first OnRenderer there is no owner, and a click just makes its sound.
    if (_uirole) _uirole->SelectRole(kind);
}

}  // namespace Kestova
