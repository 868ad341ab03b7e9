#pragma once

#include "engine/Engine.h"
#include "services/wire/Reports.h"

namespace PXSDK {

/// The settings of the distribution channel.
struct PXConfig {
    static constexpr std::string_view Extension = ".asset";
    static std::shared_ptr<PXConfig> Read(const std::string& path);

    std::string Channel;
    std::string Typetelecom;
    /// Never logged or sent.
    std::string key;
    /// The id that the device reports. Without one, the phone's own is taken.
    std::string _ime;

    void Fields(auto& field) {
        field("Channel", Channel);
        field("Typetelecom", Typetelecom);
        field("key", key);
        field("_ime", _ime);
    }

    std::string Machine() const;
};

/// Registers the device with its distribution channel again and again while the player is logged in. One refusal
/// ends that for good on this device.
class PXMgr final : public Component {
public:
    void Fields(auto& field) { field("PXConfig", config); }

    void SendHeartBeat();

    static bool IsClear();
    static void SetIsClear(bool isClear);

    /// The last answer.
    std::optional<DataStruct> dataStruct;

private:
    void OnFrame() override;

    std::string SignedUrl() const;
    Routine Report();

    Asset<PXConfig> config;
    /// The real time of the last report.
    double sendMissionTimer = 0;
};

}  // namespace PXSDK
