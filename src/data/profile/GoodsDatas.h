#pragma once

#include "data/profile/PlayerData.h"

namespace Engine {
struct Sprite;
class SpriteAtlas;
}  // namespace Engine

/// The player's stacks of goods.
class GoodsDatas {
public:
    void InitGoodData(Kestova::SLinkList<Kestova::GoodsItem>& userGoods) { goodsLinks = userGoods; }

    void AddGoods(int id, int count);
    /// Only an empty stack is refused: the caller checks that there are enough.
    void RemoveGoods(int id, int count);
    int GetCountByID(int id) const;

private:
    Ref<Kestova::GoodsItem> StackOf(int id) const;

    Ref<Kestova::SLinkList<Kestova::GoodsItem>> goodsLinks;
};

namespace GoodsData {

/// The goods' icon atlas, loaded once by the game's assets; none while it is missing.
Asset<SpriteAtlas> InitAtlas();
/// By a good's `UIName`. What is missing is logged and gives none.
Asset<Sprite> GetGoodsIconSprite(const std::string& name);

}  // namespace GoodsData
