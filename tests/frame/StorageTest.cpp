/*
 * Tests stored fields and linked lists against a store held in memory, whose log shows which keys
 * are written and in what order. The fixture binds a Bag to the prefix "B", so a field's key is
 * the prefix, an underscore and its name, as in B_gold. List items add their id, and their links
 * end in _n and _p. StoredItems reads the same keys through a second Bag, which shows what was
 * really stored and not what the first one remembers.
 */
#include <map>

#include "frame/storage/SLinkList.h"
#include "support/EngineTest.h"

using namespace MKBasic::Common;
using testing::ElementsAre;

namespace {

/// Keeps every value as text, and notes each write.
class NotingStore final : public StorageBase {
public:
    // Numbers go through SetSrting as text, so a single log in a single format covers all value
    // types.
    void SetInt(const std::string& key, int value) override { SetSrting(key, std::to_string(value)); }
    void SetFloat(const std::string& key, float value) override { SetSrting(key, std::to_string(value)); }
    void SetSrting(const std::string& key, const std::string& value) override {
        values[key] = value;
        writes.push_back(key + "=" + value);
    }
    int GetInt(const std::string& key, int def) override { return Parse<int>(GetSrting(key, std::to_string(def))); }
    float GetFloat(const std::string& key, float def) override {
        return Parse<float>(GetSrting(key, std::to_string(def)));
    }
    std::string GetSrting(const std::string& key, const std::string& def) override {
        return values.contains(key) ? values.at(key) : def;
    }
    // Only a key that existed is noted, so the expected logs leave out deletions that had nothing
    // to delete.
    void Delete(const std::string& key) override {
        if (values.erase(key) > 0) writes.push_back("-" + key);
    }
    void Save() override {}
    void ListDeleteItem(const std::string& key) override { writes.push_back("removed " + key); }

    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
};

// The names given in Fields become part of the stored keys, so renaming one here changes the keys
// that the tests expect.
struct Bag : SStruct<Bag> {
    SInt gold{5};
    SLinkList<SInt> items;

    void Fields(auto& field) {
        field("gold", gold);
        field("items", items);
    }
};

class StorageTest : public testing::Test {
protected:
    StorageTest() { bag.Init(store, "B"); }

    // Takes the log and leaves it empty, so each expectation sees only the writes since the
    // previous one.
    std::vector<std::string> Writes() { return std::exchange(store->writes, {}); }

    /// As the next run would find them.
    std::vector<int> StoredItems() const {
        Bag other;
        other.Init(store, "B");
        std::vector<int> numbers;
        for (const Ref<SInt>& item : other.items.ToList()) numbers.push_back(item->Value());
        return numbers;
    }

    std::shared_ptr<NotingStore> store = std::make_shared<NotingStore>();
    Bag bag;
};

TEST_F(StorageTest, ReadsGoToTheStoreAndWritesCompareWithWhatWasLastSeen) {
    store->values["B_gold"] = "9";
    // The field last saw its default of 5, so this writes nothing and the 9 put straight into the
    // store survives. Reading Value makes 9 the last seen value, and the same call then does
    // write.
    bag.gold.SetValue(5);
    EXPECT_EQ(bag.gold.Value(), 9);
    bag.gold.SetValue(5);
    EXPECT_THAT(Writes(), ElementsAre("B_gold=5"));
}

// Gold near the top plus a day's gift once wrapped round to a debt of two billion.
TEST_F(StorageTest, AddingStopsAtTheLimitsOfAWholeNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        // The fourth case adds the two extremes, whose sum of -1 fits and must not be clamped. The
        // third goes one below the least value and stops there.
        int held, added, expected;
    } cases[] = {{most - 10, 60, most}, {most, 1, most}, {least + 5, -6, least}, {least, most, -1}, {100, -30, 70}};
    for (const auto& [held, added, expected] : cases) {
        bag.gold.SetValue(held);
        bag.gold.Add(added);
        EXPECT_EQ(store->values["B_gold"], std::to_string(expected)) << held << " + " << added;
    }
}

TEST_F(StorageTest, AListWritesItsKeysInTheOrderThatSyncReliesOn) {
    bag.items.AddLast()->SetValue(10);
    // The id counter is written before the item that uses the id, so a run that breaks off between
    // the two cannot hand out the same id twice.
    EXPECT_THAT(Writes(), ElementsAre("B_items_MaxId=1", "B_items_Origin=B_items_0", "B_items_0=10"));
    bag.items.AddLast();
    EXPECT_THAT(Writes(), ElementsAre("B_items_MaxId=2", "B_items_0_n=B_items_1", "B_items_1_p=B_items_0"));
    bag.items.AddFirst();
    EXPECT_THAT(Writes(), ElementsAre("B_items_MaxId=3", "B_items_0_p=B_items_2", "B_items_2_n=B_items_0",
                                      "B_items_Origin=B_items_2"));
    // GetNode counts by position, not by id: the order is now 2, 0, 1, so position 1 is the item
    // with id 0. Its neighbours are joined before its own keys go.
    bag.items.Remove(*bag.items.GetNode(1));
    EXPECT_THAT(Writes(), ElementsAre("removed B_items_0", "B_items_2_n=B_items_1", "B_items_1_p=B_items_2",
                                      "-B_items_0", "-B_items_0_n", "-B_items_0_p"));
    SInt stranger;
    stranger.Init(store, "B_items_0");
    // It carries the key of a former item but was never in the list; membership is not judged by
    // key.
    bag.items.Remove(stranger);
    EXPECT_THAT(Writes(), testing::IsEmpty());
    bag.items.Remove(*bag.items.GetNode(0));
    // No "-B_items_2" appears, because that item was added without a value and so its key never
    // existed.
    EXPECT_THAT(Writes(), ElementsAre("removed B_items_2", "-B_items_1_p", "B_items_Origin=B_items_1", "-B_items_2_n"));
    bag.Delete();
    EXPECT_THAT(store->values, testing::IsEmpty());
}

TEST_F(StorageTest, ReorderingIsStoredAndACircleOfLinksEnds) {
    for (int number = 1; number <= 4; ++number) bag.items.AddLast()->SetValue(number);
    // The target position is counted before the item is taken out: 1 goes in front of 3, which
    // stood at position 2, and ends up at position 1.
    bag.items.MoveTo(*bag.items.GetNode(0), 2);
    EXPECT_THAT(StoredItems(), ElementsAre(2, 1, 3, 4));
    bag.items.MoveTo(*bag.items.GetNode(3), 0);
    bag.items.Switch(*bag.items.GetNode(1), *bag.items.GetNode(3));
    EXPECT_THAT(StoredItems(), ElementsAre(4, 3, 1, 2));
    // The values 4, 3, 1, 2 have the ids 3, 2, 0, 1. Pointing the last item's next link at id 3
    // closes a ring back to the first, and loading must stop there.
    store->values["B_items_1_n"] = "B_items_3";
    EXPECT_THAT(StoredItems(), ElementsAre(4, 3, 1, 2));
}

}  // namespace
