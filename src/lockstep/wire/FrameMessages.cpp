/*
 * Cuts a round's frames into messages: the newest few, repeated in every update, or a longer run
 * for a resend.
 */
#include "lockstep/wire/FrameMessages.h"

#include <algorithm>

namespace MKFrameSync::Network {

CMD_S_UpdateFrame CMD_S_UpdateFrame::NewestOf(std::span<const OneFrame> round) {
    const size_t newest = round.size() - 1;
    CMD_S_UpdateFrame message{.CurIndex = static_cast<uint32_t>(newest)};
    // With two frames in the round the entries are frames 1, 0, 0, 0: `min` stops the index from
    // running below frame 0.
    for (size_t age = 0; age < message.Frames.size(); ++age)
        message.Frames[age] = round[newest - std::min(age, newest)];
    return message;
}

CMD_S_ReUpdateFrame CMD_S_ReUpdateFrame::From(std::span<const OneFrame> round, uint32_t first) {
    // A `first` beyond the end gives an empty message instead of an invalid span.
    const auto rest = round.subspan(std::min<size_t>(first, round.size()));
    const auto sent =
        rest.first(std::min<size_t>(rest.size(), OnlineGame::Define::OnlineGameDefine::MaxFramePerPacket));
    return {first, {sent.begin(), sent.end()}};
}

}  // namespace MKFrameSync::Network
