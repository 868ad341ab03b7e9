#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameMgr.h"
#include "services/web/RankConnect.h"

// What the grading board and the league's board have in common.
namespace Kestova {

inline constexpr int MedalPlaces = 3;

inline RankConnect& Boards() {
    return *GameMgr::Instance().RankConnect;
}

/// Empty until the board has arrived.
inline std::vector<GameRankListInfo> RowsOf(RankType board) {
    const RankConnect::Rows* rows = Boards().GetListInfo(board);
    return rows ? *rows : std::vector<GameRankListInfo>();
}

inline bool HasMedal(int place) {
    return place >= 1 && place <= MedalPlaces;
}

/// Shows a place as its medal or its number, and a dash for a player who has none yet.
inline void ShowPlace(int place, Text& number, Image& medal, const std::vector<Asset<Sprite>>& medals) {
    number.GetNode().SetActive(!HasMedal(place));
    number.SetText(place >= 1 ? std::to_string(place) : "-");
    medal.GetNode().SetActive(HasMedal(place));
    if (HasMedal(place)) medal.sprite = medals.at(place - 1);
}

}  // namespace Kestova
