#pragma once

#include "shop/roles/AttUIItem.h"
#include "shop/roles/RoleGoodsItem.h"

class Window_Att;

/// Feeds a role experience from the player's goods, one at a time or by itself until they or the levels run out.
class LVUPWindow final : public Component {
public:
    void Fields(auto& field) {
        field("panel", panel);
        field("img_head", img_head);
        field("txt_curlv", txt_curlv);
        field("txt_nextlv", txt_nextlv);
        field("go_jiantou", go_jiantou);
        field("slider_exp", slider_exp);
        field("sliderTxt", sliderTxt);
        field("attitem", attitem);
        field("goodstmp", goodstmp);
        field("go_select", go_select);
        field("btn_lvup", btn_lvup);
        field("btn_autoup", btn_autoup);
        field("btn_close", btn_close);
    }

    void Init(Window_Att& tab);
    void Open();

private:
    void OnFrame() override;

    void BuildGoods();
    void DrawLevel();
    void DrawNextGain();

    std::optional<size_t> FirstInStock() const;
    void Select(size_t index);
    void DrawUseButton();
    void OnGoodsClick(size_t index);

    /// False when there is none of the selected good.
    bool DoUseGoods();
    /// Says why, when the role can gain nothing now.
    bool RefusesToGrow() const;
    void OnLevelUp();
    void OnAutoLevelUp();

    Ref<Node> panel;
    Ref<Image> img_head;
    Ref<Text> txt_curlv;
    Ref<Text> txt_nextlv;
    /// The arrow between the two levels.
    Ref<Node> go_jiantou;
    Ref<Slider> slider_exp;
    Ref<Text> sliderTxt;
    Ref<AttUIItem> attitem;
    Ref<RoleGoodsItem> goodstmp;
    Ref<Node> go_select;
    Ref<Button> btn_lvup;
    Ref<Button> btn_autoup;
    Ref<Button> btn_close;

    Ref<Window_Att> winatt;
    std::vector<const Kestova::XmlConfig::Good*> goods;
    std::vector<Ref<RoleGoodsItem>> goodsList;
    size_t curSelctIndex = 0;
    bool autuupopen = false;
    /// The game time of the next automatic use.
    double lvuotimer = 0;
};
