#pragma once

#include <functional>
#include <set>

#include "lockstep/lan/LanRecords.h"
#include "lockstep/wire/HeldInput.h"
#include "net/lan/ILanHostLogic.h"

namespace MKFrameSync::Server {

/// The frame server that the host of a match on the local network runs. It seats the first two connections, hands round
/// their cards and ready states, and then makes numbered frames of their keys, round by round. It plays nothing: the
/// devices do, and a round counts when both name the same winner.
class ServerLogicMain final : public Network::ILanHostLogic {
public:
    static constexpr int FrmaeOneSecond = 30;
    static constexpr double FrameTime = 1.0 / FrmaeOneSecond;

    explicit ServerLogicMain(Sender sender) : send(std::move(sender)) {}

    void OnConnect(int connection) override;
    void OnDisconnect(int connection) override;
    /// What is malformed, out of turn or from a connection without a chair is ignored.
    void OnReceiveData(int connection, const MPInfo& message) override;
    /// `now` is real time, in seconds: an ultimate stops the game's.
    void OnUpdate(double now) override;

    /// For trying the match alone: whatever the host declares counts for the other chair too.
    bool ONEPLAY = false;

private:
    using Card = LanGame::LanDefing::CMD_PlayerDataShell;
    using WinType = LanGame::LanDefing::WinType;
    enum class State { Waiting, Running, Over };

    struct Chair {
        std::optional<int> connection;
        std::optional<Card> card;
        bool isReady = false;
        bool hasSentOption = false;
        Network::HeldInput input;
        std::optional<WinType> verdict;
    };

    Chair* ChairOf(std::optional<int> connection);
    template <class Field, class Value>
    void Declare(Chair& chair, Field Chair::*field, const Value& value);

    void OnLobbyMessage(Chair& chair, const MPInfo& message);
    void OnMatchMessage(Chair& chair, const MPInfo& message);
    void TakeCard(Chair& chair, const Card& card);
    void TakeReady(Chair& chair);
    void TakeOption(Chair& chair);
    void TakeVerdict(Chair& chair, const LanGame::LanDefing::CMD_RoundEnd& verdict);
    void Retransmit(int connection, uint32_t first);

    void StartRound();
    void SendFrame();
    void EndRound(WinType result);
    void EndMatch();

    MPInfo Cards() const;
    void SendToAll(const MPInfo& message);

    Sender send;
    std::set<int> connectdic;
    std::array<Chair, LanGame::LanDefing::MaxUserCnt> chairs;
    State gamestate = State::Waiting;
    uint8_t round = 0;
    /// The running round's, as far as they have been sent.
    std::vector<Network::OneFrame> FramesList;
    /// When the next frame is due. None until the round's first tick.
    std::optional<double> frametimer;
};

}  // namespace MKFrameSync::Server
