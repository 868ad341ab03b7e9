#pragma once

#include "frame/widgets/UIBTEffects.h"
#include "frame/widgets/UIEffect.h"
#include "shop/roles/AttUIItem.h"
#include "shop/roles/RoleGoodsItem.h"
#include "shop/roles/RoleTab.h"

/// Trains a role to its next grade, for gold and goods.
class Window_Train final : public RoleTab {
public:
    void Fields(auto& field) {
        field("txt_rolename", txt_rolename);
        field("txt_grade", txt_grade);
        field("attributes", attributes);
        field("btn_train", btn_train);
        field("btn_train_cost", btn_train_cost);
        field("go_traindo", go_traindo);
        field("go_trainfull", go_trainfull);
        field("tickTxt", tickTxt);
        field("goodtmp", goodtmp);
        field("parent", parent);
        field("shuxingeffect", shuxingeffect);
    }

    void Draw() override;

private:
    /// What the next grade takes.
    struct Cost {
        int gold = 0;
        /// Ids and counts.
        std::vector<glm::ivec2> goods;
    };

    void SetUp() override;
    void OnDisable() override { shuxingeffect->SetActive(false); }

    bool IsFull() const;
    /// Nothing at the top grade.
    Cost NextCost() const;
    static bool CanPay(const Cost& cost);

    void DrawAttributes();
    void DrawCost();
    void ShowButton() { btn_train->GetNode().SetActive(CanUseRole()); }

    void OnTrain();
    /// Names the gold or the first good that the next grade needs more of.
    static void SayWhatIsShort(const Cost& cost);
    void Celebrate();

    Ref<Text> txt_rolename;
    Ref<Text> txt_grade;
    std::vector<Ref<AttUIItem>> attributes;
    Ref<Button> btn_train;
    Ref<Text> btn_train_cost;
    /// The button's faces below the top grade and at it.
    Ref<Node> go_traindo;
    Ref<Node> go_trainfull;
    Ref<Node> tickTxt;
    Ref<RoleGoodsItem> goodtmp;
    /// On the cells' container.
    Ref<UIBTEffects> parent;
    Ref<Node> shuxingeffect;

    std::vector<Ref<RoleGoodsItem>> goodsitem;
    /// A training has been paid and is not yet drawn.
    bool waitUpdate = false;
};
