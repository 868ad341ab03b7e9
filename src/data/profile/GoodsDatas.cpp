/*
 * Adds, takes and counts goods in the profile's own list, one stack per id, and looks up their
 * icons. InitGoodData has to run first, because each stack operation goes through the list it
 * binds.
 */
#include "data/profile/GoodsDatas.h"

#include "data/GameDefine.h"
#include "engine/render/Sprite.h"
#include "frame/entry/GameMainKestova.h"

using Kestova::GoodsItem;

void GoodsDatas::AddGoods(int id, int count) {
    Ref<GoodsItem> stack = StackOf(id);
    // A first-time good gets a new stack at the front, which then receives its id.
    if (!stack) stack = goodsLinks->AddFirst();
    stack->id.SetValue(id);
    stack->count.Add(count);
}

void GoodsDatas::RemoveGoods(int id, int count) {
    const Ref<GoodsItem> stack = StackOf(id);
    if (!stack) return Log::Error(fmt::format("您没有此物品了ID:{}", id));
    if (stack->count.Value() <= 0) return Log::Error(fmt::format("已经没有此物品了ID:{}", id));
    // A stack that reaches 0 stays in the list, and the next AddGoods with that id fills it again.
    stack->count.Add(-count);
}

int GoodsDatas::GetCountByID(int id) const {
    const Ref<GoodsItem> stack = StackOf(id);
    return stack ? stack->count.Value() : 0;
}

Ref<GoodsItem> GoodsDatas::StackOf(int id) const {
    return goodsLinks->Find([id](const GoodsItem& stack) { return stack.id.Value() == id; });
}

Asset<SpriteAtlas> GoodsData::InitAtlas() {
    AssetRoot& assets = *Tonnel::Core::GameMainKestova::Ins->Assets;
    return assets.TryLoad<SpriteAtlas>(fmt::format(GameDefine::UISpriteAtlas, "Goods"));
}

Asset<Sprite> GoodsData::GetGoodsIconSprite(const std::string& name) {
    const Asset<SpriteAtlas> atlas = InitAtlas();
    Asset<Sprite> icon = atlas ? atlas->Find(name) : nullptr;
    if (!icon) Log::Error(atlas ? fmt::format("此图集不存在名字叫:  {0} 的图片", name) : "没有此图集" + name);
    return icon;
}
