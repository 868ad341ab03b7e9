#include "frame/entry/TNMain.h"

#include "data/AllPamConfig.h"
#include "net/login/NetCenter.h"
#include "net/transport/IPConfig.h"
#include "net/transport/LogHelper.h"
#include "net/transport/NetMgr.h"
#include "rooms/private/GameRoomMgr.h"
#include "services/web/HallConnect.h"
#include "services/web/NetMgr.h"

namespace Tonnel::Main {

void TNMain::OnCreate() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    GameCenter = std::make_unique<Core::GameCenter>();
    DataCenter = std::make_unique<Core::DataCenter>();
    const AllPamConfig& settings = AllPamConfig::Instance();
    NetMgr =
        std::make_shared<MKBasic::Net::NetMgr>(MKBasic::Net::ByteMaps(settings.ByteMapFactor, settings.ByteMapOffset));
    NetCenter = std::make_shared<::NetCenter>(*NetMgr);
    if (isOnlineGame) IPConfig::InitIPConfig();
    HallNetMgr = std::make_shared<MKBasic::Common::NetMgr>(GameConst::GameDataUrl());
    LogHelper::Init();
    GameRoomMgr::Ins().Init();
    HallConnect::Instance().RequestData();
    GameCenter->SwitchGame("Kestova");
}

void TNMain::OnFrame() {
    NetCenter->OnUpdate();
    NetMgr->OnUpdate();
    std::exchange(DelayActin, nullptr)();
    HallNetMgr->OnUpdate();
}

void TNMain::OnQuit() {
    if (NetCenter) NetCenter->OnQuit();
    if (NetMgr) NetMgr->OnCLose();
}

void TNMain::SetCurGameState(GameState state) {
    if (state == gameState) return;
    gameState = state;
    OnGameStateChange(oriGameState, state);
    oriGameState = gameState;
}

}  // namespace Tonnel::Main
