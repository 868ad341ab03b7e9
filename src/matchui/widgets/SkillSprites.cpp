/*
 * Finds the sprites for skills, ultimates and role heads by building their names from numbers.
 * Skill icons and their plates come from one atlas that is kept, an ultimate from the atlas the
 * caller passes in.
 */
#include "matchui/widgets/SkillSprites.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/tables/SkillTables.h"
#include "engine/assets/Content.h"
#include "engine/core/PerRun.h"
#include "frame/helpers/Util.h"

namespace Kestova::SkillSprites {
namespace {

// These stand in for a skill kind in LoadIcon, so the plates are named like icons: "Skill_8888"
// and "Skill_9999".
constexpr int PlainPlate = 8888;
constexpr int TriggeredPlate = 9999;

/// Held for the run: a row of icons would otherwise read the whole atlas again for each of them.
struct IconAtlas {
    Asset<SpriteAtlas> atlas =
        Content::Load<SpriteAtlas>(fmt::format(fmt::runtime(GameDefine::UISpriteAtlas), "SkillIcon"));
};

}  // namespace

Asset<Sprite> LoadIcon(int kind) {
    return PerRun<IconAtlas>().atlas->Find(fmt::format("Skill_{}", kind));
}

// Gives null for a kind that the skill table does not have.
Asset<Sprite> LoadIconBG(int kind) {
    const auto* skill = GameConfigMgr::SkillsUpgrading->GameSkillDic.Find(kind);
    if (!skill) return nullptr;
    return LoadIcon((*skill)->type == XMLTypeDefine::TriggerSkill ? TriggeredPlate : PlainPlate);
}

// Role 3 with an order of value 1 gives "3-1", so the enumerators' values are tied to the sprite
// names.
Asset<Sprite> Ultimate(const SpriteAtlas& atlas, int roleKind, EUltState order) {
    return atlas.Find(fmt::format("{}-{}", roleKind, static_cast<int>(order)));
}

Asset<Sprite> RoleHead(int roleKind) {
    return Util::LoadUIAtlas(fmt::format(GameDefine::UISpriteAtlas, "RoleIcon"), fmt::format("RoleHead_{}", roleKind));
}

}  // namespace Kestova::SkillSprites
