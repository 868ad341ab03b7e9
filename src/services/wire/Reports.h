#pragma once

#include "engine/assets/Json.h"

namespace IC::IcQuv {

/// What every analytics record says of the game and the device it comes from.
struct IcQuvBaseInfo {
    std::string PackageName;
    int TypeID = 0;
    std::string Machine;

    void Fields(auto& field) {
        field("PackageName", PackageName);
        field("TypeID", TypeID);
        field("Machine", Machine);
    }
};

/// One analytics event.
struct IcQuvStruct : IcQuvBaseInfo {
    std::string MainKey;
    std::string SubKey;
    /// An object of texts.
    Engine::Json Dic{Engine::Json::Members()};

    void Fields(auto& field) {
        IcQuvBaseInfo::Fields(field);
        field("MainKey", MainKey);
        field("SubKey", SubKey);
        field("Dic", Dic);
    }
};

}  // namespace IC::IcQuv

namespace PXSDK {

/// What a device tells its distribution channel about itself.
struct Registration {
    static constexpr std::string_view Path = "/ThirdGameData.asmx/NetTavorRegist";

    /// The digest over the raw values and the channel's secret key.
    std::string Sign(std::string_view key) const;

    std::string Channel;
    std::string Machine;
    std::string Typetelecom;
    std::string PackageName;
};

/// The answer to a registration.
struct DataStruct {
    /// Any other result ends a device's reports for good.
    static constexpr std::string_view Accepted = "0";

    std::string Result;
    std::string msg;

    void Fields(auto& field) {
        field("Result", Result);
        field("msg", msg);
    }
};

}  // namespace PXSDK
