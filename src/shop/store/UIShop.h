#pragma once

#include "data/tables/GameConfigData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/events/EventManager.h"
#include "frame/windows/UIBase.h"
#include "game/AdvertOffer.h"

class UIPropBuyWin;
class UIShopItem;

namespace Kestova {

struct PlayerData;
class UIPersonalBase;

/// The shop: a list of cells for each tab, and the rules by which an offer is bought and a skin is put to use.
class UIShop final : public MKBasic::UI::UIBase {
public:
    using GameStore = XmlConfig::GameStore;

    /// What an advert for a lottery box carries in place of a skin's kind.
    static constexpr int BoxAdvert = 999;

    void Fields(auto& field) {
        field("Center", Center);
        field("Mask", Mask);
        field("goldEffect", goldEffect);
        field("couponEffect", couponEffect);
        field("skillAtlas", skillAtlas);
        field("shopAtias", shopAtias);
        field("offce", offce);
    }

    /// `type` is one of `GameStore`'s. These two give none for what the shop does not know.
    static Asset<Sprite> LoadIcon(std::string_view type, int kind);
    static const GameStore* GetGameStore(std::string_view type, int kind);
    static std::string LoadSkinName(std::string_view type, int kind);
    /// The stars, over all tiers, of a place in the grading. Tiers count from 1; a place beyond them is out of reach.
    static int ConfigToGradingData(int grade, int level, int starNum);
    /// None for a number that is no tier's.
    static const XmlConfig::GradingData* GradingTier(int grade);
    /// Whether the player has that very skin in use.
    static bool IsInUse(const GameStore& item);
    /// Whether the purse holds `price` in the currency that `payType` names; any other way to pay is open to all.
    static bool CanAfford(std::string_view payType, int price);
    Asset<Sprite> GetRoleSkill(int kind, int level) const;

    /// Takes the price and grants a skin; goods are for the caller to add. A refusal shows its reason.
    bool BuyShop(const GameStore& item, int count);
    /// The same for an offer that takes no adverts, and so no open shop.
    static bool BuyForPrice(const GameStore& item, int count);
    /// False for a skin that the player does not hold.
    static bool UseShop(const GameStore& item);

    void PlayBoxAdvert(int boxKind);
    /// True once for the box that the last advert was started for.
    bool TakeBoxAdvert(int boxKind);

    /// Slides the lists aside for a preview. Only roles have one.
    void OpenPersonal(const GameStore& item);
    /// False when none was open.
    bool ExitPersonal();

    void PlayOneHintImg(const Node& source, const std::string& text);
    void ColseHintImg();

    /// The cell that last showed itself as the skin in use of that type.
    Ref<UIShopItem>& CellInUse(const GameStore& item);

    /// With a skin's kind, or `BoxAdvert`.
    Event<int> OnADCallBackEvent;
    Ref<UIPropBuyWin> buyWin;
    Asset<SpriteAtlas> shopAtias;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FindParts();
    void OnValueChanged(int tab, bool isOn, bool isfirst);
    void SetListData(int tab);
    void UserDataUpdate(const PlayerData& record) const;
    void OnReturn();

    bool BuyWithAdverts(const GameStore& item);
    void OnSkinAdvertWatched(const EventMessageArgs& advert);
    void OnBoxAdvertWatched(const EventMessageArgs& advert);

    void SlideLists(float x, float seconds);
    void DimBackdrop(float alpha, float seconds) const;
    Routine EnterPersonal(const GameStore* item);
    Routine ShowListsAgain();
    Routine ShowHint();

    /// The list area: a plate, then the lists.
    Ref<Node> Center;
    Ref<Image> Mask;
    Ref<Node> goldEffect;
    Ref<Node> couponEffect;
    Asset<SpriteAtlas> skillAtlas;
    /// From the hint to what it explains.
    Vector2 offce;

    std::vector<Ref<Toggle>> toggles;
    /// One list for each tab.
    std::vector<Ref<Node>> itemList;
    Ref<Text> goldText;
    Ref<Text> couponText;
    Ref<Node> hintWindow;
    Ref<Text> hintWindowText;
    Ref<UIPersonalBase> rolePersonal;
    Ref<UIPersonalBase> curPersonal;
    Ref<Node> SiteBG;

    Ref<UIShopItem> CurUseRoleSkin;
    Ref<UIShopItem> CurUseBallSkin;
    Ref<UIShopItem> CurUseSceneSkin;
    int lastIndex = -1;
    int curPlayingADKind = 0;
    std::optional<int> boxOfAdvert;
    AdvertOffer skinAdvert{EADTypeKestova::ShopSkin};
    AdvertOffer boxAdvert{EADTypeKestova::BoxReward};
    Tween CenterAnim;
    RoutineHandle previewChange;
    RoutineHandle hint;
};

}  // namespace Kestova
