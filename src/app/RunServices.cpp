/*
 * Gives the entry the start, update and quit of its network services. Start makes the sockets
 * before the login that is built on them, and the web channel before the first request for the
 * hall's data; update then pumps all three.
 */
#include "app/Wiring.h"
#include "data/AllPamConfig.h"
#include "frame/entry/TNMain.h"
#include "net/login/NetCenter.h"
#include "net/transport/IPConfig.h"
#include "net/transport/LogHelper.h"
#include "net/transport/NetMgr.h"
#include "rooms/private/GameRoomMgr.h"
#include "services/web/HallConnect.h"
#include "services/web/NetMgr.h"
#include "services/wire/WebMessages.h"

using Tonnel::Main::TNMain;

static_assert(GameConst::GameDataPath == WebMessages::Path, "the game asks where the server's web side answers");

void WireRunServices() {
    TNMain::services.start = [](TNMain& main) {
        const AllPamConfig& settings = AllPamConfig::Instance();
        main.NetMgr = std::make_shared<MKBasic::Net::NetMgr>(
            MKBasic::Net::ByteMaps(settings.ByteMapFactor, settings.ByteMapOffset));
        main.NetCenter = std::make_shared<::NetCenter>(*main.NetMgr);
        // The flag must be settled by now, which GameOptions::Apply does before the first scene.
        if (TNMain::isOnlineGame) IPConfig::InitIPConfig();
        main.HallNetMgr = std::make_shared<MKBasic::Common::NetMgr>(GameConst::GameDataUrl());
        LogHelper::Init();
        GameRoomMgr::Ins().Init();
        HallConnect::Instance().RequestData();
    };
    TNMain::services.update = [](TNMain& main) {
        main.NetCenter->OnUpdate();
        main.NetMgr->OnUpdate();
        main.HallNetMgr->OnUpdate();
    };
    TNMain::services.quit = [](TNMain& main) {
        // Either may still be empty if start has not run. The login ends first, while its sockets
        // are still there.
        if (main.NetCenter) main.NetCenter->OnQuit();
        if (main.NetMgr) main.NetMgr->OnCLose();
    };
}
