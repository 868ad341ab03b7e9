#include "frame/storage/PrefsStorage.h"

#include "engine/platform/SettingsStore.h"

namespace MKBasic::Common {

using Engine::SettingsStore;

void PrefsStorage::SetInt(const std::string& key, int value) {
    SettingsStore::Current().SetInt(key, value);
}

void PrefsStorage::SetFloat(const std::string& key, float value) {
    SettingsStore::Current().SetFloat(key, value);
}

void PrefsStorage::SetSrting(const std::string& key, const std::string& value) {
    SettingsStore::Current().SetString(key, value);
}

int PrefsStorage::GetInt(const std::string& key, int def) {
    return SettingsStore::Current().GetInt(key, def);
}

float PrefsStorage::GetFloat(const std::string& key, float def) {
    return SettingsStore::Current().GetFloat(key, def);
}

std::string PrefsStorage::GetSrting(const std::string& key, const std::string& def) {
    return SettingsStore::Current().GetString(key, def);
}

void PrefsStorage::Delete(const std::string& key) {
    SettingsStore::Current().Delete(key);
}

// The settings store commits each frame's writes together; saving sooner would tear a purchase in two.
void PrefsStorage::Save() {}

}  // namespace MKBasic::Common
