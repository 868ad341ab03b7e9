#pragma once

#include <array>
#include <cstdint>

// What a networked match is made of: each chair's keys, frame by frame, and the result of each round.
namespace OnlineGame::Define {

/// The move key. `MoveUp` means that none is held.
enum class EKeyStatus : uint8_t { MoveUp, LeftDown, RightDown };

/// The result of a round. It is `NoWin` when the two devices did not report the same winner.
enum class WinType : uint8_t { NoStart, WinChair0, WinChari1, NoWin };

constexpr WinType RoundResult(WinType verdict, WinType other) {
    const bool namesWinner = verdict == WinType::WinChair0 || verdict == WinType::WinChari1;
    return namesWinner && verdict == other ? verdict : WinType::NoWin;
}

}  // namespace OnlineGame::Define

namespace MKFrameSync::Network {

/// The keys that one chair holds during one frame.
struct UserFrameData {
    /// An `EKeyStatus`.
    uint8_t KeyStatus = 0;
    /// An `EAttackBallType`. The player acts when it returns to 0.
    uint8_t SkillStatus = 0;

    bool operator==(const UserFrameData&) const = default;

    void Fields(auto& field) {
        field("KeyStatus", KeyStatus);
        field("SkillStatus", SkillStatus);
    }
};

/// Its number follows from the message that carries it.
struct OneFrame {
    /// By chair.
    std::array<UserFrameData, 2> UserFrames;

    bool operator==(const OneFrame&) const = default;

    void Fields(auto& field) { field("UserFrames", UserFrames); }
};

}  // namespace MKFrameSync::Network
