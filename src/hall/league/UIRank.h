#pragma once

#include "engine/ui/ScrollView.h"
#include "game/popups/UIGrading.h"
#include "hall/popups/HallPopup.h"
#include "services/wire/WebMessages.h"

/// One player on the grading board.
class UIRankItem final : public Component {
public:
    void Fields(auto& field) {
        field("uIGrading", uIGrading);
        field("_name", _name);
        field("_rankTxt", _rankTxt);
        field("rankSprite", rankSprite);
        field("rankImage", rankImage);
    }

    /// `grade` is in stars.
    void SetData(const std::string& name, int rank, int grade) const;

private:
    Ref<Kestova::UIGrading> uIGrading;
    Ref<Text> _name, _rankTxt;
    std::vector<Asset<Sprite>> rankSprite;
    Ref<Image> rankImage;
};

/// The grading board: the players with the most stars, and the own place among them.
class UIRank final : public Kestova::HallPopup {
public:
    void Fields(auto& field) {
        HallPopup::Fields(field);
        field("myRank", myRank);
        field("curGrading", curGrading);
        field("rank", rank);
        field("noData", noData);
        field("rankList", rankList);
    }

    /// Corrects the player's grading on the server, if that is known to be wrong, and asks for the board.
    static void UpdateData();

    /// From the rows that were received last.
    void UpdateRank();
    void UpdateRank(const std::vector<GameRankListInfo>& rows);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGetResult(RankType type);
    void InitView(bool hasRows) const;

    Ref<UIRankItem> myRank;
    Ref<Kestova::UIGrading> curGrading;
    Ref<Text> rank;
    Ref<Node> noData;
    Ref<RecyclingList> rankList;
    int correctionsLeft = 2;
};
