#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "game/MatchEnums.h"

/// The pictures of skills, ultimates and roles.
namespace Kestova::SkillSprites {

Asset<Sprite> LoadIcon(int kind);
/// The plate behind the icon. Empty for a kind that is no skill's.
Asset<Sprite> LoadIconBG(int kind);
Asset<Sprite> Ultimate(const SpriteAtlas& atlas, int roleKind, EUltState order);
/// The round portrait of a role.
Asset<Sprite> RoleHead(int roleKind);
/// The icon of a skin or a prop; `type` is one of `GameStore`'s. None for what the shop does not know.
Asset<Sprite> ShopIcon(std::string_view type, int kind);

}  // namespace Kestova::SkillSprites
