/*
 * Connects the stored profile and the league to the services and pop-ups above them. Each lambda
 * looks up its service when it is called, so none of them has to exist while the hooks are being
 * filled.
 */
#include "app/Wiring.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "frame/storage/OnlineValues.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "net/profile/NetDataCache.h"
#include "services/web/HallConnect.h"
#include "services/web/RankConnect.h"

using Kestova::GameMgr;
using Kestova::UserData;

void WireProfile() {
    MKBasic::Common::OnlineValues::SetSource(
        []() -> MKBasic::Common::OnlineValues& { return NetDataCache::Instance(); });

    UserData::Services& services = UserData::services;
    services.report = &GameMgr::Report;
    services.serverToday = []() -> std::optional<std::pair<std::string, int>> {
        const std::optional<NowTime>& server = HallConnect::Instance().nowTime;
        // Until the server's time has arrived the caller gets nothing, rather than the device's
        // own date.
        if (!server) return std::nullopt;
        return std::pair(server->Now, server->week);
    };
    services.sendGrading = [](int level) {
        // Existing is asked, not Instance, and the level is dropped when there is no game root or
        // it has no rank channel yet.
        if (const Ref<GameMgr> game = GameMgr::Existing(); game && game->RankConnect) {
            game->RankConnect->SendRequest(static_cast<float>(level), RankType::Grading, RankConnect::OwnUser);
        }
    };

    Kestova::SuperLeagueData::ShowAward = [](std::vector<Kestova::AwardItem> items, const std::string& title,
                                             Action onClose) {
        Kestova::UIAwardView::ShowAwardViewData(std::move(items), title, std::move(onClose), true, true);
    };
}
