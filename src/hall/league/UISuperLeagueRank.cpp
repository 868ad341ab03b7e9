/*
 * Fills the league's board from the rows at hand. Starting the popup draws them at once, and each
 * result for this board draws the list, the empty notice and the player's own row again.
 */
#include "hall/league/UISuperLeagueRank.h"

#include "hall/league/Boards.h"

namespace Kestova {

void UISuperLeagueRankItem::SetData(const GameRankListInfo& info) const {
    ShowPlace(info.Rank, *rankText, *rankImage, rankSprite);
    rankName->SetText(info.NickName);
    winCount->SetText(fmt::format("{}", info.Num));
    // Place 1 with a medal takes entry 0, and a place without one takes the entry at MedalPlaces.
    // A table without that last colour makes at() throw.
    bgImage->color = rankBGColor.at(HasMedal(info.Rank) ? info.Rank - 1 : MedalPlaces);
}

void UISuperLeagueRank::OnCreate() {
    HallPopup::OnCreate();
    Boards().OnGetResult.Add(this, [this](RankType board) {
        if (board == RankType::SuperLeague) ShowBoard();
    });
    Boards().SendQuest(false, RankType::SuperLeague, RankConnect::OwnUser);
}

void UISuperLeagueRank::OnStart() {
    HallPopup::OnStart();
    ShowBoard();
}

void UISuperLeagueRank::ShowBoard() {
    const std::vector<GameRankListInfo> rows = RowsOf(RankType::SuperLeague);
    // The callback keeps its own copy of the rows, because cells can be filled after this method
    // returns.
    rankList->Show(static_cast<int>(rows.size()), [rows](Node& cell, int index) {
        cell.GetComponent<UISuperLeagueRankItem>()->SetData(rows.at(index));
    });
    rankList->ScrollTo(0);
    noData->SetActive(rows.empty());

    // The own row comes without a name.
    const GameRankListInfo* known = Boards().GetMyRankInfo(RankType::SuperLeague);
    GameRankListInfo own = known ? *known : GameRankListInfo();
    own.NickName = RankConnect::NickName();
    myData->SetData(own);
}

}  // namespace Kestova
