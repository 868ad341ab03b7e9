#pragma once

#include "frame/windows/UIBase.h"

namespace Kestova {

/// The cheat window: buttons that change the profile, beside the role's play values and the player's goods as they were
/// when it opened.
class GameWG final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("BT", BT);
        field("roleData", roleData);
        field("goodItem", goodItem);
    }

    /// Pretends that a lottery box's advert has been watched. A template calls it by this name.
    static void AAAAAA();
    void Receive(std::string_view message, std::string_view) override;

private:
    void OnCreate() override;

    void AddCheats(int role);
    void ListPlayValues(int role) const;
    void ListGoods() const;
    void OnClick(Node& button, const std::string& name);

    // The templates of the three lists' rows.
    Ref<Node> BT;
    Ref<Node> roleData;
    Ref<Node> goodItem;

    /// By caption, which is also the button's name.
    OrderedMap<std::string, Action> EventDic;
};

}  // namespace Kestova
