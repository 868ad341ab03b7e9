/*
 * Carries the host's side of a match from lobby to end, driven by connection events, messages and
 * ticks. `gamestate` decides what counts: in Waiting the chairs hand in cards, ready states and
 * options; in Running `OnUpdate` turns the chairs' inputs into frames, and two verdicts or the
 * frame limit end a round. Answers leave through `send`, to one connection or by way of
 * `SendToAll`. `FramesList` keeps the whole round, so that `Retransmit` can start from any frame
 * made so far.
 */
#include "lockstep/lan/ServerLogicMain.h"

#include <algorithm>

#include "net/wire/NetMessages.h"

namespace MKFrameSync::Server {
namespace {

using namespace LanGame::LanDefing;
using namespace NetMessages;
using namespace Network;
using MKBasic::Net::Bytes;
using MKBasic::Net::MPInfo;
using MKBasic::Net::Packet;
namespace Limits = OnlineGame::Define::OnlineGameDefine;

// Every chair is sent this same number, so that the devices can draw the same random values.
constexpr int32_t Seed = 100;
constexpr size_t LongestRound = Limits::MaxSecond * ServerLogicMain::FrmaeOneSecond;
/// A host that has stalled for longer does not make up for it with a burst of frames.
constexpr double LongestLag = Limits::MaxCurFrameCache * ServerLogicMain::FrameTime;

MPInfo Message(CMD_SERVER sub) {
    return {.mainId = MDM_GF_GAME, .subId = sub, .data = NoRecord};
}

template <class Record>
MPInfo Message(int sub, const Record& record, int main = MDM_GF_GAME) {
    return {.mainId = main, .subId = sub, .data = Packet::ByteArray(record).value()};
}

}  // namespace

// Empty optionals compare equal, so asking for `std::nullopt` yields the lowest free chair. A
// connection without a seat yields null.
ServerLogicMain::Chair* ServerLogicMain::ChairOf(std::optional<int> connection) {
    const auto chair = std::ranges::find(chairs, connection, &Chair::connection);
    return chair == chairs.end() ? nullptr : &*chair;
}

template <class Field, class Value>
void ServerLogicMain::Declare(Chair& chair, Field Chair::*field, const Value& value) {
    chair.*field = value;
    // With the copy, checks that wait for both chairs pass on one player's word: a single option
    // starts the match and a single verdict ends the round.
    if (ONEPLAY) chairs.back().*field = value;
}

void ServerLogicMain::OnConnect(int connection) {
    if (!connectdic.insert(connection).second) return;
    // Seats are given in Waiting alone, so a chair that falls free during a match is not filled
    // again.
    if (Chair* free = ChairOf(std::nullopt); free && gamestate == State::Waiting) {
        free->connection = connection;
    } else {
        // From which the latecomer sees that there is no room.
        send(connection, Cards());
    }
}

void ServerLogicMain::OnDisconnect(int connection) {
    connectdic.erase(connection);
    Chair* chair = ChairOf(connection);
    if (!chair) return;
    *chair = {};
    // The chair has been emptied by now, so this list no longer has the player who left.
    SendToAll(Cards());
    if (gamestate == State::Running) EndMatch();
}

void ServerLogicMain::OnReceiveData(int connection, const MPInfo& message) {
    Chair* chair = ChairOf(connection);
    if (chair && gamestate == State::Waiting) {
        OnLobbyMessage(*chair, message);
    } else if (chair && gamestate == State::Running && message.mainId == MDM_GF_GAME) {
        OnMatchMessage(*chair, message);
    }
}

// Each step needs the one before it: card, ready, option. The first card stands, while a repeated
// ready or option is answered again.
void ServerLogicMain::OnLobbyMessage(Chair& chair, const MPInfo& message) {
    if (message.Is(MDM_GF_GAME, SUB_C_PLAYERDATA)) {
        if (const auto card = Packet::Deserialize<Card>(message.data); card && !chair.card) TakeCard(chair, *card);
    } else if (chair.card && message.Is(MDM_GF_GAME, SUB_C_GAME_READY)) {
        TakeReady(chair);
    } else if (chair.isReady && message.Is(MDM_GF_FRAME, SUB_GF_GAME_OPTION)) {
        TakeOption(chair);
    }
}

void ServerLogicMain::OnMatchMessage(Chair& chair, const MPInfo& message) {
    if (message.subId == SUB_C_UPDATE_FRAME) {
        if (const auto keys = Packet::Deserialize<CMD_C_UpdateFrame>(message.data)) chair.input.Set(keys->Data);
    } else if (message.subId == SUB_C_REQUEST_RETRANSMIT) {
        const auto request = Packet::Deserialize<CMD_C_ReqRetransmit>(message.data);
        if (request) Retransmit(*chair.connection, request->FromIndex);
    } else if (message.subId == SUB_C_ROUND_END) {
        if (const auto verdict = Packet::Deserialize<CMD_RoundEnd>(message.data)) TakeVerdict(chair, *verdict);
    } else if (message.subId == SUB_C_GAME_END) {
        EndMatch();
    }
}

void ServerLogicMain::TakeCard(Chair& chair, const Card& card) {
    Declare(chair, &Chair::card, card);
    // The number is the chair's offset in `chairs`, so `chair` must be an element of that array
    // and not a copy.
    send(*chair.connection,
         Message(SUB_S_PLAYERCHAIR, CMD_S_PlayerChaire{static_cast<uint8_t>(&chair - chairs.data())}));
    SendToAll(Cards());
}

void ServerLogicMain::TakeReady(Chair& chair) {
    Declare(chair, &Chair::isReady, true);
    SendToAll(Message(SUB_S_GAME_READY, CMD_S_ReadyState{{chairs[0].isReady, chairs[1].isReady}}));
}

void ServerLogicMain::TakeOption(Chair& chair) {
    Declare(chair, &Chair::hasSentOption, true);
    send(*chair.connection, Message(SUB_S_GAME_CONFIG, CMD_S_GameConfig{Seed, FrmaeOneSecond}));
    // The config goes out for each option, but the status and the first round wait until every
    // chair has sent one.
    if (!std::ranges::all_of(chairs, &Chair::hasSentOption)) return;
    gamestate = State::Running;
    SendToAll(Message(SUB_S_GAME_STATUS, CMD_S_GameStatus(), MDM_GF_FRAME));
    StartRound();
}

void ServerLogicMain::TakeVerdict(Chair& chair, const CMD_RoundEnd& verdict) {
    // In round 1 a late verdict on round 0 is dropped, as is a second one from the same chair.
    if (verdict.round != round || chair.verdict) return;
    Declare(chair, &Chair::verdict, verdict.winType);
    if (chairs[0].verdict && chairs[1].verdict) EndRound(RoundResult(*chairs[0].verdict, *chairs[1].verdict));
}

// Here a resend is numbered by its last frame.
void ServerLogicMain::Retransmit(int connection, uint32_t first) {
    if (first >= FramesList.size()) return;
    send(connection, Message(SUB_S_REUPDATE_FRMAE_BEGIN));
    // With 10 frames made and `first` at 4, a piece of three holds 4 to 6; `first` moves to 7 and
    // `CurIndex` becomes 6.
    while (first < FramesList.size()) {
        CMD_S_ReUpdateFrame piece = CMD_S_ReUpdateFrame::From(FramesList, first);
        first += static_cast<uint32_t>(piece.Frames.size());
        piece.CurIndex = first - 1;
        send(connection, Message(SUB_S_REUPDATE_FRMAE, piece));
    }
    send(connection, Message(SUB_S_REUPDATE_FRMAE_END));
}

void ServerLogicMain::OnUpdate(double now) {
    if (gamestate != State::Running) return;
    // A round's first tick at 10.0 s makes its first frame due at about 10.033. A next tick at
    // 10.09 sends that one and the one due at 10.067, and leaves the timer at 10.1.
    frametimer = std::max(frametimer.value_or(now + FrameTime), now - LongestLag);
    // From when the last was due and not from now, or the match would run slow by what each tick comes late.
    for (; *frametimer < now; *frametimer += FrameTime) {
        // The loop must be left here, because `EndRound` can empty `frametimer` through
        // `StartRound`.
        if (FramesList.size() == LongestRound) return EndRound(WinType::NoWin);
        SendFrame();
    }
}

// An empty list makes the next frame number 0 again. Old verdicts must go, or `TakeVerdict` would
// refuse the new ones.
void ServerLogicMain::StartRound() {
    FramesList.clear();
    frametimer.reset();
    for (Chair& chair : chairs) {
        chair.verdict.reset();
        chair.input.SkipToLatest();
    }
}

void ServerLogicMain::SendFrame() {
    FramesList.push_back({{chairs[0].input.NextFrame(), chairs[1].input.NextFrame()}});
    SendToAll(Message(SUB_S_UPDATE_FRAME, CMD_S_UpdateFrame::NewestOf(FramesList)));
}

void ServerLogicMain::EndRound(WinType result) {
    // Sent before `round` moves on, so that the result carries the number of the round it settles.
    SendToAll(Message(SUB_S_ROUND_END, CMD_RoundEnd{round, result}));
    ++round == Limits::MaxRoundCnt ? EndMatch() : StartRound();
}

void ServerLogicMain::EndMatch() {
    // Nothing here leads out of Over, so later messages and ticks have no effect.
    gamestate = State::Over;
    SendToAll(Message(SUB_S_GAME_END));
}

MPInfo ServerLogicMain::Cards() const {
    CMD_S_PlayersData cards;
    for (uint8_t chair = 0; chair < MaxUserCnt; ++chair) {
        // Number and card are pushed together because the record pairs them by position: with a
        // card on chair 1 alone, `chairids` is {1} beside one card.
        if (!chairs[chair].card) continue;
        cards.chairids.push_back(chair);
        cards.data.push_back(*chairs[chair].card);
    }
    return Message(SUB_S_PLAYERDATA, cards);
}

void ServerLogicMain::SendToAll(const MPInfo& message) {
    // Goes by connections and not by chairs, so one without a seat is told too.
    for (const int connection : connectdic) send(connection, message);
}

}  // namespace MKFrameSync::Server
