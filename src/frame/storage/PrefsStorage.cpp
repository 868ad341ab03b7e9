/*
 * Sends each read and write of stored values to one of two stores, chosen at the moment of the
 * call by whether the game is online. The methods pass a small generic function to WithStore,
 * which runs it on the chosen store. Nothing is cached here, and nothing is carried from one store
 * to the other when the mode changes.
 */
#include "frame/storage/PrefsStorage.h"

#include "engine/platform/SettingsStore.h"
#include "frame/entry/TNMain.h"
#include "frame/storage/OnlineValues.h"

namespace MKBasic::Common {
namespace {

using Tonnel::Main::TNMain;

// The function is compiled once for each store, so the two need the same method names but no
// common base. Both calls are arms of one conditional, so their result types must match.
auto WithStore(auto use) {
    return TNMain::isOnlineGame ? use(OnlineValues::Current()) : use(SettingsStore::Current());
}

}  // namespace

void PrefsStorage::SetInt(const std::string& key, int value) {
    WithStore([&](auto& store) { store.SetInt(key, value); });
}

void PrefsStorage::SetFloat(const std::string& key, float value) {
    WithStore([&](auto& store) { store.SetFloat(key, value); });
}

void PrefsStorage::SetSrting(const std::string& key, const std::string& value) {
    WithStore([&](auto& store) { store.SetString(key, value); });
}

int PrefsStorage::GetInt(const std::string& key, int def) {
    return WithStore([&](auto& store) { return store.GetInt(key, def); });
}

float PrefsStorage::GetFloat(const std::string& key, float def) {
    return WithStore([&](auto& store) { return store.GetFloat(key, def); });
}

std::string PrefsStorage::GetSrting(const std::string& key, const std::string& def) {
    return WithStore([&](auto& store) { return store.GetString(key, def); });
}

void PrefsStorage::Delete(const std::string& key) {
    WithStore([&](auto& store) { store.Delete(key); });
}

// The settings store commits each frame's writes together; saving sooner would tear a purchase in two.
void PrefsStorage::Save() {
    if (TNMain::isOnlineGame) Log::Info("NetData.Save");
}

void PrefsStorage::ListDeleteItem(const std::string& key) {
    // Offline nobody is told, and the list's own deletes do the work.
    if (TNMain::isOnlineGame) OnlineValues::Current().ListDeleteItem(key);
}

}  // namespace MKBasic::Common
