#include "app/Wiring.h"
#include "data/AllPamConfig.h"
#include "data/GameConfigMgr.h"
#include "devtools/DeveloperKeys.h"
#include "game/GameMgr.h"
#include "hall/popups/UISet.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/IPlayerBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/IPlayerBehaviour.h"
#include "matchui/tutorial/GameGuideMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/table/GameRoom.h"
#include "services/adverts/ADCenter.h"
#include "services/analytics/ICMgr.h"
#include "services/web/RankConnect.h"

namespace {

using Kestova::GameMgr;

/// The seconds for which an AI holds the local match's first serve.
constexpr float ShortestFirstServeWait = 4;
constexpr float LongestFirstServeWait = 12;

void Report(const std::string& key, const InformationCollection::EventValues& values) {
    using namespace InformationCollection;
    if (values.empty()) return ICMgr::Creat().SendEvent(key, IcSdkEnum::QUV);
    ICMgr::Creat().SendEvent(key, values, IcSdkEnum::QUV);
}

void ChooseNetworkedServer(Kestova::MiniKestovaData& match) {
    if (match.LeftPlayer && match.RightPlayer && !match.ServeBallPlayer) match.ServeBallPlayer = match.LeftPlayer;
}

void ChooseLocalServer(EXName::MiniKestovaData& match) {
    if (!match.my || !match.enemy || match.ServeBallPlayer) return;
    if (Util::RandomBool(50)) {
        match.ServeBallPlayer = match.my;
        return;
    }
    match.ServeBallPlayer = match.enemy;
    match.AIServeBallWait = Time::Now() + Util::RandomFloat(ShortestFirstServeWait, LongestFirstServeWait);
}

void ReviveNetworked(Kestova::MiniKestovaData& match) {
    // Without a networked match its score would be left below zero for the next.
    if (!match.selfPlayer) return;
    match.OnRevive();
    Kestova::GameStateMgr::Instance().SetGameState(Kestova::EGameState::None);
    Kestova::GameStateMgr::Instance().SetGameState(Kestova::EGameState::MinGameEnd);
}

/// The services start, and the first screen opens: a networked match that still waits for this player, the tutorial's
/// first rally, or the hall.
void Start(GameMgr& root) {
    root.iCMgr = InformationCollection::ICMgr::Creat();
    UIGuideMgr::Instance().InitData();
    UISet::Apply();

    const auto adverts = std::make_shared<MKBasic::AD::ADCenter>(GameConst::ADCfgUrl(), root.iCMgr);
    adverts->InitLocalConfig();
    root.SetAdvertCentre(adverts);
    root.EveryFrame.Add(adverts.get(), &MKBasic::AD::ADCenter::OnUpdate);

    GameRoomMgr& rooms = GameRoomMgr::Ins();
    rooms.GameOpen = true;
    if (rooms.m_roominfo.id > 0) return rooms.RejoinMatch();
    if (UIGuideMgr::Instance().GetCurGroupGuideKind() == EXName::GameGuideMgr::FirstRally) {
        EXName::GameStateMgr::Instance().SetGameState(Kestova::EGameState::Guide);
    } else {
        root.OpenHall();
    }
}

/// Puts both kinds of match data and the rank channel on the root, and hangs the parts on its events. Every frame the
/// developer keys come first, then the local match, the rank channel, the table and, once started, the adverts.
void Join(GameMgr& root) {
    Node& node = root.GetNode();
    root.GameData = Util::AddComponent<Kestova::MiniKestovaData>(node);
    root.EXGameData = Util::AddComponent<EXName::MiniKestovaData>(node);
    root.SetMatchData(root.EXGameData, root.GameData);
    root.RankNetMgr = std::make_shared<MKBasic::Common::NetMgr>(GameConst::RankDataUrl());
    root.RankConnect = std::make_shared<::RankConnect>(*root.RankNetMgr);

    root.Started.Add(&root, [&root] { Start(root); });
    root.EveryFrame.Add(&root, [&root] {
        if (Kestova::GameConfigMgr::GameMainConfig().testInput) FollowDeveloperKeys(root);
    });
    root.EveryFrame.Add(root.EXGameData.Get(), &EXName::MiniKestovaData::OnUpdate);
    root.EveryFrame.Add(root.RankNetMgr.get(), &MKBasic::Common::NetMgr::OnUpdate);
    root.EveryFrame.Add(&root, [] { GameRoom::Instance().OnUpdate(); });
    root.PlayerFiled.Add(&root, [&root] {
        ChooseNetworkedServer(*root.GameData);
        ChooseLocalServer(*root.EXGameData);
    });
    root.Revived.Add(&root, [&root] {
        root.EXGameData->OnRevive();
        ReviveNetworked(*root.GameData);
    });
}

}  // namespace

void WireRootParts() {
    GameMgr::Hooks().Initializing.Add(&Join);
    GameMgr::Hooks().Report = &Report;
}
