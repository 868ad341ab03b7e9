#pragma once

#include "frame/storage/StorageBase.h"

namespace MKBasic::Common {

/// The profile's store: the server's copy when the game is online, and otherwise the device's settings.
class PrefsStorage final : public StorageBase {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetSrting(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int def) override;
    float GetFloat(const std::string& key, float def) override;
    std::string GetSrting(const std::string& key, const std::string& def) override;
    void Delete(const std::string& key) override;
    void Save() override;
    void ListDeleteItem(const std::string& key) override;
};

}  // namespace MKBasic::Common
