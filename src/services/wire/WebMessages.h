#pragma once

#include "services/wire/JsonMessage.h"

// The messages of the web channel. `Machine` is the device's 31-character id, which is also a visitor's password.

namespace WebMessages {

inline constexpr std::string_view Path = "/GameStatic.asmx/GameStaticData";
inline constexpr std::string_view PackageName = "com.Tavorin.tn";
inline constexpr int KindID = 6;
inline constexpr int TypeID = 3;
/// In UTF-16 units.
inline constexpr size_t LongestNickName = 6;

}  // namespace WebMessages

/// The leaderboards.
enum class RankType { Score = 1, Grading = 2, SuperLeague = 3 };

/// Puts a value on a board. It has no answer.
struct GameRank {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 5};

    int KindID = WebMessages::KindID;
    std::string Machine;
    std::string NickName;
    ::RankType RankType = ::RankType::Score;
    float Num = 0;
    int Userid = 0;

    void Fields(auto& field) {
        field("KindID", KindID);
        field("Machine", Machine);
        field("NickName", NickName);
        field("RankType", RankType);
        field("Num", Num);
        field("Userid", Userid);
    }
};

struct PlayerRankDataQuest {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 6};

    int KindID = WebMessages::KindID;
    std::string Machine;
    ::RankType rankType = ::RankType::Score;
    int Userid = 0;

    void Fields(auto& field) {
        field("KindID", KindID);
        field("Machine", Machine);
        field("rankType", rankType);
        field("Userid", Userid);
    }
};

/// One row of a board.
struct GameRankListInfo {
    int Rank = 0;
    std::string NickName;
    float Num = 0;
    int CountryID = 0;
    std::string Machine;

    void Fields(auto& field) {
        field("Rank", Rank);
        field("NickName", NickName);
        field("Num", Num);
        field("CountryID", CountryID);
        field("Machine", Machine);
    }
};

struct GameRankList {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 6};

    std::vector<GameRankListInfo> list;
    /// 0 for a player who is not on the board.
    int UserRank = 0;
    std::string UserNickName;
    float UserNum = 0;
    int UserCountryID = 0;
    ::RankType RankType = ::RankType::Score;

    void Fields(auto& field) {
        field("list", list);
        field("UserRank", UserRank);
        field("UserNickName", UserNickName);
        field("UserNum", UserNum);
        field("UserCountryID", UserCountryID);
        field("RankType", RankType);
    }
};

struct GameRankCountry {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 7};

    int KindID = WebMessages::KindID;
    std::string Machine;
    int CountryID = 0;

    void Fields(auto& field) {
        field("KindID", KindID);
        field("Machine", Machine);
        field("CountryID", CountryID);
    }
};
using CountryBack = GameRankCountry;

struct ChangeNameQuest {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 8};

    int KindID = WebMessages::KindID;
    std::string Machine;
    std::string NickName;

    void Fields(auto& field) {
        field("KindID", KindID);
        field("Machine", Machine);
        field("NickName", NickName);
    }
};
using ChangeNameBack = ChangeNameQuest;

struct ExchangeCode {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 14};

    std::string PackageName{WebMessages::PackageName};
    int TypeID = WebMessages::TypeID;
    std::string Machine;
    std::string Code;
    int UserID = 0;

    void Fields(auto& field) {
        field("PackageName", PackageName);
        field("TypeID", TypeID);
        field("Machine", Machine);
        field("Code", Code);
        field("UserID", UserID);
    }
};

/// The kind of a code's reward, and its amount. Both are 0 for a code that is refused.
struct ExchangeCodeGood {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 14};
    /// The `CodeType` of a code that was good once and has been spent; a refusal otherwise is all 0.
    static constexpr int Spent = -1;

    int CodeType = 0;
    int GoodNum = 0;

    void Fields(auto& field) {
        field("CodeType", CodeType);
        field("GoodNum", GoodNum);
    }
};

struct SendSuperLeague {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 15};

    uint8_t send = 1;

    void Fields(auto& field) { field("send", send); }
};

/// The server's calendar at the moment that it was asked.
struct NowTime {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 15};

    /// The day of the week: Sunday is 0.
    int week = 0;
    std::string Now;
    /// The league week's bounds, for display.
    std::string StartTime;
    std::string EndTime;

    void Fields(auto& field) {
        field("week", week);
        field("Now", Now);
        field("StartTime", StartTime);
        field("EndTime", EndTime);
    }
};

struct AcceptAannouncement {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 16};

    std::string PackageName{WebMessages::PackageName};
    int TypeID = WebMessages::TypeID;
    std::string Version;

    void Fields(auto& field) {
        field("PackageName", PackageName);
        field("TypeID", TypeID);
        field("Version", Version);
    }
};

struct Aannouncement {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 16};

    std::string MessageDetail;

    void Fields(auto& field) { field("MessageDetail", MessageDetail); }
};

struct RequestExchangeCodeSwitch {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 17};

    std::string PackageName{WebMessages::PackageName};
    int TypeID = WebMessages::TypeID;
    int PlatformType = 1;

    void Fields(auto& field) {
        field("PackageName", PackageName);
        field("TypeID", TypeID);
        field("PlatformType", PlatformType);
    }
};

struct ResponseExchangeCodeSwitch {
    static constexpr MKBasic::Common::MessageIDAttribute Id{2, 17};

    /// 1 shows the hall's button for exchange codes.
    int PlatformSwitch = 0;

    void Fields(auto& field) { field("PlatformSwitch", PlatformSwitch); }
};
