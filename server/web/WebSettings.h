#pragma once

#include <filesystem>

#include "services/wire/ADCenterConfig.h"

namespace Server {

/// What whoever runs the server may edit: web.json and the advert rules in the data folder.
struct WebSettings {
    struct ExchangeCode {
        std::string Code;
        int CodeType = 0;
        int GoodNum = 0;

        void Fields(auto& field) {
            field("Code", Code);
            field("CodeType", CodeType);
            field("GoodNum", GoodNum);
        }
    };

    /// Writes the files that are missing. One that is malformed is a `Failure` that names it.
    static WebSettings Read(const std::filesystem::path& dataFolder);

    std::string Notice;
    /// 1 lets players enter exchange codes.
    int PlatformSwitch = 0;
    /// Signs the devices' registrations.
    std::string ChannelKey;
    std::vector<ExchangeCode> Codes;
    MKBasic::AD::ADCenterConfig advertRules;

    void Fields(auto& field) {
        field("Notice", Notice);
        field("PlatformSwitch", PlatformSwitch);
        field("ChannelKey", ChannelKey);
        field("Codes", Codes);
    }
};

}  // namespace Server
