/*
 * Checks what a settings store keeps on disk once a run ends, in order or by a kill, and what it
 * does with a folder or file it cannot use. Each test works in a temporary folder of its own, and
 * a store is closed before the next one opens that folder, since a second one at the same time is
 * refused. Restart does this for the current store, and scopes do it for stores made directly.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public EngineTest {
protected:
    // This body runs before the folder member is destroyed, so the run has let go of the folder by
    // the time it is deleted.
    ~SettingsStoreTest() override { Restart(); }

    TemporaryFolder folder;
};

TEST_F(SettingsStoreTest, ValuesAndTheDeviceIdOutlastTheRunButSecretsAreNotStored) {
    Restart(folder.Path());
    const std::string id = Device::Id();
    SettingsStore::Current().SetInt("gold", -5);
    SettingsStore::Current().SetFloat("volume", 1);
    SettingsStore::Current().SetString("name", "12");
    SettingsStore::Current().SetInt("gone", 1);
    Device::StoreSecret("password", "swordfish");
    std::optional<std::string> password;
    Device::LoadSecret("password", [&](auto secret) { password = secret; });
    // The secret is handed to the callback in a later frame, not within LoadSecret.
    StepFrames();
    EXPECT_EQ(password, "swordfish");
    SettingsStore::Current().Delete("gone");

    Restart(folder.Path());
    const SettingsStore& store = SettingsStore::Current();
    EXPECT_EQ(store.GetInt("gold"), -5);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_EQ(store.GetString("name"), "12");
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(Device::Id(), id);
    // The variable still holds "swordfish" from the first run, so finding it empty proves that the
    // callback came and brought nothing.
    Device::LoadSecret("password", [&](auto secret) { password = secret; });
    StepFrames();
    EXPECT_EQ(password, std::nullopt);
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(SettingsStoreTest, AFolderThatIsTakenOrIsNoFolderIsRefused) {
    const SettingsStore first(folder.Path());
    EXPECT_THROW(SettingsStore{folder.Path()}, Failure);
    // settings.db is a file, so no folder can lie below it.
    EXPECT_THROW(SettingsStore{folder.Path() / "settings.db" / "below"}, Failure);
}

TEST_F(SettingsStoreTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        // One digit repeated, without spaces, so that a single >> below reads all 5000 characters
        // back. The second round finds the first copy in place and must take the next number.
        const std::string rubbish(5000, number[0]);
        std::ofstream(folder.Path() / "settings.db") << rubbish;
        const SettingsStore store(folder.Path());
        EXPECT_FALSE(store.Has("gold"));
        EXPECT_EQ(store.DamagedCopy(), folder.Path() / ("settings.db.damaged-" + number));
        std::string kept;
        std::ifstream(folder.Path() / ("settings.db.damaged-" + number)) >> kept;
        EXPECT_EQ(kept, rubbish);
    }
    EXPECT_EQ(SettingsStore(folder.Path()).DamagedCopy(), "");
}

/// Buys without end, one good a frame, and tells the pipe when the first purchase is saved.
[[noreturn]] void KeepBuying(const fs::path& folder, int pipe) {
    SettingsStore store(folder);
    for (bool isFirst = true;; isFirst = false) {
        const int bought = store.GetInt("bought") + 1;
        store.SetInt("bought", bought);
        // The bulk lies between the two numbers and changes with each purchase, which gives a kill
        // more to interrupt. Were a frame saved in part, spent would no longer be ten times
        // bought.
        store.SetString("padding", std::string(20'000, static_cast<char>('a' + bought % 26)));
        store.SetInt("spent", bought * 10);
        store.Commit();
        // Closed once only, as the number could belong to another file later.
        if (isFirst) close(pipe);
    }
}

TEST_F(SettingsStoreTest, AKillLeavesWholeFramesOnly) {
    for (int round = 1; round <= 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        // The child stays in this call until it is killed, so it never runs the rest of the test.
        if (buyer == 0) KeepBuying(folder.Path(), ends[1]);
        // The parent's own writing end must go too, or the read below would not see the end of the
        // pipe when the buyer closes its one.
        close(ends[1]);
        char nothing = 0;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        // From 370 to 4440 microseconds over the rounds, so that the kills fall at different
        // points of a purchase.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(buyer, SIGKILL);
        // Once the buyer is gone for certain, its hold on the folder is too, and the store below
        // can open it.
        waitpid(buyer, nullptr, 0);

        const SettingsStore store(folder.Path());
        // Each round adds at least the purchase that was saved before the pipe closed, and the
        // count goes on from the round before.
        EXPECT_GE(store.GetInt("bought"), round);
        EXPECT_EQ(store.GetInt("spent"), store.GetInt("bought") * 10);
    }
}

}  // namespace
