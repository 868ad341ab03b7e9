/*
 * Registers the names of the log's channels before it applies the settings' switch, and flushes
 * standard error at the end.
 */
#include "net/transport/LogHelper.h"

#include <cstdio>

#include "data/AllPamConfig.h"
#include "frame/log/XDebug.h"

void LogHelper::Init() {
    // `SYS` has to follow `CLIENT_HOT`, whose bit it shares, for its name to win.
    constexpr std::pair<uint32_t, const char*> Names[] = {
        {Dev1, "dev1"},     {Dev2, "dev2"},       {Dev3, "dev3"},        {Dev4, "dev4"}, {Dev5, "dev5"},
        {Socket, "socket"}, {Message, "message"}, {CLIENT_HOT, "c_hot"}, {SYS, "sys"},
    };
    for (const auto& [key, name] : Names) XDebug::AddKeyInfo(key, name);
    XDebug::SetLogActive(AllPamConfig::Instance().logSwitch);
}

void LogHelper::OnGameOver() {
    std::fflush(stderr);
}
