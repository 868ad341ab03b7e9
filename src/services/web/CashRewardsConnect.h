#pragma once

#include "engine/Engine.h"
#include "services/wire/WebMessages.h"

namespace MKBasic::Common {
class NetMgr;
}

/// Sends exchange codes for the window that carries it, and hears the answers for as long as that lives.
class CashRewardsConnect final : public Component {
public:
    void SendData(const std::string& code) const;

    /// With nothing for an answer that holds no record.
    Event<const std::optional<ExchangeCodeGood>&> Action;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnAnswer(const std::string& payload) const;

    Ref<MKBasic::Common::NetMgr> channel;
};
