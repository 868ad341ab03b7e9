#pragma once

#include <algorithm>

#include "data/PropertyThirdOrder.h"
#include "rooms/wire/RoomRecords.h"

/// What a player brings into a room. Another player's is only his word: its role and numbers may be anything.
struct C_PlayerData {
    using PerSkill = std::array<int32_t, GRMessage::Message::MaxLenght_SKILLS>;

    int32_t roleid = 0;
    std::string name;
    /// In slot order; 0 for an unused entry.
    PerSkill skills{};
    PerSkill skillsLevel{};
    PropertyThirdOrder roleData;

    void Fields(auto& field) {
        field("roleid", roleid);
        field("name", name, GRMessage::UserNameText);
        field("skills", skills);
        field("skillsLevel", skillsLevel);
        field("roleData", roleData);
    }
};

/// The room that the player is in, as far as the server has told.
struct RoomDetailInfo {
    static constexpr int fullnum = 2;

    /// -1 for a user without a seat. User 0 finds the first empty one.
    int GetChair(uint32_t userid) const {
        const auto seat = std::find(userIds.begin(), userIds.end(), userid);
        return seat == userIds.end() ? -1 : static_cast<int>(seat - userIds.begin());
    }

    /// Returns the seat that he had, or -1.
    int RemovePlayer(uint32_t userid) {
        const int chair = GetChair(userid);
        if (chair < 0) return chair;
        userIds[chair] = 0;
        readydata[chair] = false;
        roomplayersdata[chair].reset();
        --curnum;
        return chair;
    }

    bool IsHost(uint32_t userid) const { return IsHostChair(GetChair(userid)); }
    bool IsHostChair(int chair) const { return chair == hostchair; }

    /// -1 in no room.
    int id = -1;
    int hostchair = -1;
    std::string name;
    int curnum = 0;
    std::array<std::optional<C_PlayerData>, fullnum> roomplayersdata;
    std::array<bool, fullnum> readydata{};
    std::array<uint32_t, fullnum> userIds{};
    /// The game server of its match.
    uint16_t serverid = 0;
};

/// A row of the list of rooms.
struct ListRoomItem {
    uint32_t id = 0;
    std::string name;
    int curnum = 0;
    int fullnum = RoomDetailInfo::fullnum;
    bool isopen = true;
};
