/*
 * Drives logic blocks through LogicBlockMgr and checks what their cache queues do from frame to
 * frame. The test block logs queue events into one string and the fixture adds a dot for each
 * frame, so a single comparison covers both order and timing. Entering a block starts its queue,
 * and updating the manager moves it on.
 */
#include "frame/blocks/CacheAsset.h"
#include "frame/blocks/LogicBlockMgr.h"
#include "support/EngineTest.h"

namespace {

using namespace MKBasic::Common;

struct Block final : LogicBlockBase {
    explicit Block(std::string name) : LogicBlockBase(std::move(name)) {
        cc.emplace();
        cc->OnCacheDownOver.Add([this](CacheBase& entry) { story += entry.Key + entry.Error; });
        cc->OnDownOver.Add([this] { story += "!"; });
    }

    void OnEnter() override {
        // Copied during entry, since the shared parameter is empty again once Goto has returned.
        parameter = LogicBlockMgr::Parameter();
        cc->StartDown();
    }

    using LogicBlockBase::cc;
    std::string story;
    std::any parameter;
};

class BlocksTest : public EngineTest {
protected:
    BlocksTest() {
        LogicBlockMgr::AddState(hall);
        LogicBlockMgr::AddState(match);
    }

    void Update(int frames) {
        for (; frames > 0; --frames) {
            StepFrames();
            // The dot goes in before the update, so whatever follows a dot happened in that frame.
            hall->story += ".";
            LogicBlockMgr::OnUpdate();
        }
    }

    AssetRoot root;
    std::shared_ptr<Block> hall = std::make_shared<Block>("hall");
    std::shared_ptr<Block> match = std::make_shared<Block>("match");
};

TEST_F(BlocksTest, StagesLoadOneAFrameAndGoWithTheirBlock) {
    const std::string cell = "tests/frame/content/Blank.prefab";
    hall->cc->AddReadyCache(std::make_shared<CacheAssetAsync>("A", cell, root));
    hall->cc->AddReadyCache(std::make_shared<CacheWait>("B", 3));
    hall->cc->AddReadyCache(std::make_shared<CacheAsset>("C ", "Assets/None.prefab", AssetOfType<Template>, root));
    LogicBlockMgr::Goto("hall");
    hall->cc->StartDown();
    Update(6);
    // The second start changes nothing. A ends in frame 1, B takes the updates of frames 2 to 4, C
    // fails in frame 5 without holding back the closing "!", and frame 6 adds just its dot.
    EXPECT_EQ(hall->story, ".A...B.C no asset!.");

    const std::weak_ptr loaded = hall->GetRes<CacheAsset>("A")->AssetAs<Template>();
    EXPECT_FALSE(loaded.expired());
    LogicBlockMgr::Goto("match");
    EXPECT_TRUE(loaded.expired());
    EXPECT_FALSE(hall->HaveCache());
}

TEST_F(BlocksTest, ClearedQueueAnnouncesNothingMore) {
    hall->cc->AddReadyCache(std::make_shared<CacheWait>("A", 1));
    LogicBlockMgr::Goto("hall");
    hall->cc->Clear();
    Update(2);
    EXPECT_EQ(hall->story, "..");
}

TEST_F(BlocksTest, ParameterReachesOnlyABlockThatIsEntered) {
    LogicBlockMgr::Goto("hall");
    LogicBlockMgr::Parameter() = 7;
    // Hall is already current, so it is not entered again and the 7 stays for match.
    EXPECT_EQ(LogicBlockMgr::Goto("hall"), hall);
    EXPECT_EQ(LogicBlockMgr::Goto("match"), match);
    EXPECT_EQ(std::any_cast<int>(match->parameter), 7);
    EXPECT_FALSE(LogicBlockMgr::Parameter().has_value());
    EXPECT_EQ(LogicBlockMgr::Goto("nowhere"), match);
}

}  // namespace
