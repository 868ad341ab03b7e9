/*
 * Turns kinds into sprite names and looks those up in atlases. Skill icons and their plates share
 * the one atlas that IconAtlas holds for the run, while role heads and shop icons go through
 * Util::LoadUIAtlas. The caller of Ultimate brings its own atlas.
 */
#include "game/view/SkillSprites.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/tables/SkillTables.h"
#include "engine/assets/Content.h"
#include "engine/core/PerRun.h"
#include "frame/helpers/Util.h"

namespace Kestova::SkillSprites {
namespace {

// The plates lie among the icons and are found by LoadIcon: 8888 gives the sprite "Skill_8888".
constexpr int PlainPlate = 8888;
constexpr int TriggeredPlate = 9999;

Asset<Sprite> FromAtlas(std::string_view atlas, const std::string& name) {
    return Util::LoadUIAtlas(fmt::format(fmt::runtime(GameDefine::UISpriteAtlas), atlas), name);
}

/// Held for the run: a row of icons would otherwise read the whole atlas again for each of them.
struct IconAtlas {
    Asset<SpriteAtlas> atlas =
        Content::Load<SpriteAtlas>(fmt::format(fmt::runtime(GameDefine::UISpriteAtlas), "SkillIcon"));
};

}  // namespace

Asset<Sprite> LoadIcon(int kind) {
    return PerRun<IconAtlas>().atlas->Find(fmt::format("Skill_{}", kind));
}

Asset<Sprite> LoadIconBG(int kind) {
    const auto* skill = GameConfigMgr::SkillsUpgrading->GameSkillDic.Find(kind);
    // Without a row there is no type to choose a plate by.
    if (!skill) return nullptr;
    return LoadIcon((*skill)->type == XMLTypeDefine::TriggerSkill ? TriggeredPlate : PlainPlate);
}

// The number of the enum is part of the sprite's name: role 3 in the state numbered 1 is "3-1".
// Renumbering EUltState would break the lookup.
Asset<Sprite> Ultimate(const SpriteAtlas& atlas, int roleKind, EUltState order) {
    return atlas.Find(fmt::format("{}-{}", roleKind, static_cast<int>(order)));
}

Asset<Sprite> RoleHead(int roleKind) {
    return Util::LoadUIAtlas(fmt::format(GameDefine::UISpriteAtlas, "RoleIcon"), fmt::format("RoleHead_{}", roleKind));
}

Asset<Sprite> ShopIcon(std::string_view type, int kind) {
    using XmlConfig::GameStore;
    if (type == GameStore::ShopType_Role) return FromAtlas("RoleIcon", fmt::format("RoleHead_{}", kind));
    if (type == GameStore::ShopType_Ball) return FromAtlas("BallIcon", fmt::format("Ball_{}", kind));
    if (type == GameStore::ShopType_Scene) return FromAtlas("BallIcon", fmt::format("Scene_{}", kind));
    // A type that matched nothing so far ends up with the same null as a prop that is not in the
    // table.
    const XmlConfig::Good* good =
        type == GameStore::ShopType_Prop ? GameConfigMgr::GoodCfg->GetGoodByID(kind) : nullptr;
    return good ? FromAtlas("Goods", good->UIName) : nullptr;
}

}  // namespace Kestova::SkillSprites
