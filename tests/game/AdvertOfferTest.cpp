/*
 * Posts advert callbacks through the event manager and notes in one list which offer answered, in
 * order.
 */
#include "frame/events/EventManager.h"
#include "game/AdvertOffer.h"
#include "support/EngineTest.h"

using namespace Kestova;

namespace {

class AdvertOfferTest : public EngineTest {
protected:
    static void Watched(EADTypeKestova purpose, int args = 0) {
        EventMessageArgs advert("EADTypeKestova", purpose);
        advert.AddOrReplaceMessage("args", std::any(args));
        EventManager::PostEvent(EventKey::Game_AD_PlayCallBack, advert);
    }

    std::vector<int> paid;
};

// Each window pays only for the advert that it offered, only while it listens, and never once it is gone.
TEST_F(AdvertOfferTest, PaysOnlyForItsOwnPurposeAndOnlyWhileItLives) {
    AdvertOffer sign{EADTypeKestova::SignReward};
    sign.Listen([this](const EventMessageArgs& advert) { paid.push_back(advert.GetMessage<int>("args")); });
    {
        AdvertOffer shop{EADTypeKestova::ShopSkin};
        // A handler may also take no arguments; -1 tells its payment from the sign's.
        shop.Listen([this] { paid.push_back(-1); });
        Watched(EADTypeKestova::SignReward, 7);
        Watched(EADTypeKestova::ShopSkin);
        // Neither offer has this purpose, so nothing is added.
        Watched(EADTypeKestova::BoxReward);
    }
    // The shop's offer has gone with its scope, and the sign's still listens but for another
    // purpose.
    Watched(EADTypeKestova::ShopSkin);
    sign.Stop();
    Watched(EADTypeKestova::SignReward);
    EXPECT_EQ(paid, (std::vector<int>{7, -1}));
}

}  // namespace
