#pragma once

#include "frame/helpers/Util.h"
#include "rooms/wire/RoomRecords.h"

/// What the private rooms say, as rows of the language table.
namespace RoomTexts {

enum : int {
    /// Followed by one row for each result code.
    Results = 5800,
    UnknownResult = 5849,
    NoRoomRecord = 5850,
    BadRoomData = 5851,
    Kicked = 5852,
    EmptyName = 5853,
    BannedName = 5854,
    NotAllReady = 5855,
    Join = 5856,
    Full = 5857,
    Start = 5858,
    CancelReady = 5859,
    Ready = 5860,
    NobodyJoined = 5861,
};

}  // namespace RoomTexts

namespace GRMessage {

/// The server's own description if it gave one, otherwise the code's text.
inline std::string GetResultTypeStr(int code, const std::string& des = {}) {
    if (!des.empty()) return des;
    const bool isKnown = code >= 0 && code <= ResultType_Private_OperateFrequency;
    return Util::LoadLibrary(isKnown ? RoomTexts::Results + code : RoomTexts::UnknownResult);
}

}  // namespace GRMessage
