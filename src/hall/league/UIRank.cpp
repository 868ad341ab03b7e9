/*
 * Shows the grading board and keeps the player's own entry on it in step with the profile.
 * UpdateData sends the stars if the board's entry differs and then asks for the board; each
 * grading result redraws the window and may start another such round. Until rows arrive, the
 * window is drawn from the profile alone.
 */
#include "hall/league/UIRank.h"

#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "hall/Toasts.h"
#include "hall/league/Boards.h"

using namespace Kestova;

namespace {

constexpr int PlaceText = 4571;
constexpr int UnplacedText = 4572;

/// A board's value is any number that a player cared to send.
int StarsOf(const GameRankListInfo& row) {
    constexpr float MostStars = 1e6f;
    // Capping before the cast keeps the number within an int: 3e10 becomes 1000000, 12.7 becomes
    // 12, and negative numbers or NaN give 0.
    return row.Num > 0 ? static_cast<int>(std::min(row.Num, MostStars)) : 0;
}

}  // namespace

void UIRankItem::SetData(const std::string& name, int rank, int grade) const {
    _name->SetText(name);
    ShowPlace(rank, *_rankTxt, *rankImage, rankSprite);
    uIGrading->UpdataGradingData(UserData::Instance().GetLocalGameData(grade));
}

void UIRank::UpdateData() {
    const GameRankListInfo* own = Boards().GetMyRankInfo(RankType::Grading);
    const auto stars = static_cast<float>(Profile().gradingLevel.Value());
    // Sent only if an entry is known and differs. A player without one is left to the question
    // below.
    if (own && own->Num != stars) Boards().SendRequest(stars, RankType::Grading, RankConnect::OwnUser);
    const bool isCurrent = own && own->Num == stars && own->NickName == Profile().name.Value();
    // The flag is true while the own entry is missing or differs in stars or name.
    Boards().SendQuest(!isCurrent, RankType::Grading, RankConnect::OwnUser);
}

void UIRank::OnCreate() {
    HallPopup::OnCreate();
    Boards().OnGetResult.Add(this, &UIRank::OnGetResult);
    UpdateData();
}

void UIRank::OnStart() {
    HallPopup::OnStart();
    GameMgr::Report("List");
    UpdateRank();
}

void UIRank::OnGetResult(RankType type) {
    if (type != RankType::Grading) return;
    UpdateRank();
    // A grading and the question for the board travel apart, so the answer may be from before the grading arrived.
    const GameRankListInfo* own = Boards().GetMyRankInfo(type);
    // The counter comes last in the condition, so only a mismatch uses it up. It starts at 2,
    // which ends the circle of result, correction and new question if the numbers never agree.
    if (own && StarsOf(*own) != Profile().gradingLevel.Value() && correctionsLeft-- > 0) UpdateData();
}

void UIRank::UpdateRank() {
    UpdateRank(RowsOf(RankType::Grading));
}

void UIRank::UpdateRank(const std::vector<GameRankListInfo>& rows) {
    // The rows are copied into the callback, because the overload above passes a temporary.
    rankList->Show(static_cast<int>(rows.size()), [rows](Node& cell, int index) {
        const GameRankListInfo& row = rows.at(index);
        cell.GetComponent<UIRankItem>()->SetData(row.NickName, row.Rank, StarsOf(row));
    });
    InitView(!rows.empty());
}

void UIRank::InitView(bool hasRows) const {
    const GameRankListInfo* own = Boards().GetMyRankInfo(RankType::Grading);
    // Until the board has the player, he holds no place on it.
    const int place = own ? own->Rank : 0;
    // The board's figure goes before the profile's, so the stars shown belong to the place beside
    // them.
    const int stars = own ? StarsOf(*own) : Profile().gradingLevel.Value();
    noData->SetActive(!hasRows);
    curGrading->UpdataGradingData(UserData::Instance().GetLocalGameData(stars));
    myRank->SetData(Profile().name.Value(), place, stars);
    // A place of 0 selects the text for the unplaced here, and a dash in the player's own row.
    rank->SetText(Phrase(place >= 1 ? PlaceText : UnplacedText, place));
}
