#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/popups/HallPopup.h"
#include "services/wire/WebMessages.h"

namespace Kestova {

/// One player on the league's board.
class UISuperLeagueRankItem final : public Component {
public:
    void Fields(auto& field) {
        field("bgImage", bgImage);
        field("rankText", rankText);
        field("rankImage", rankImage);
        field("rankName", rankName);
        field("winCount", winCount);
        field("rankBGColor", rankBGColor);
        field("rankSprite", rankSprite);
    }

    void SetData(const GameRankListInfo& info) const;

private:
    Ref<Image> bgImage;
    Ref<Text> rankText;
    Ref<Image> rankImage;
    Ref<Text> rankName, winCount;
    /// One per medal, and a last one for all other places.
    std::vector<Color> rankBGColor;
    std::vector<Asset<Sprite>> rankSprite;
};

/// The league's board: who has won the most matches.
class UISuperLeagueRank final : public HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("rankList", rankList);
        field("myData", myData);
        field("noData", noData);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowBoard();

    Ref<RecyclingList> rankList;
    Ref<UISuperLeagueRankItem> myData;
    Ref<Node> noData;
};

}  // namespace Kestova
