/*
 * Checks the shop from the price to what the player sees. `DeductCoin` finds the offer by its
 * price, takes the coins, sets the offer's flag and shows a confirmation, and the cards catch up
 * with the flags on the next frame. The direct grants reach the same flags and panels without
 * coins. Each test or table row starts from `OpenShop`, which must store the balance before the
 * menu loads, and `Flags` shows that nothing beyond the expected flags was set.
 */
#include "MenuFixture.h"
#include "flow/DataManager.h"

namespace {

// Every flag the shop writes or shows.
const char* const kFlags[] = {"unlock5levels_1_99",
                              "DisabledButton05Levels",
                              "unlock10levels_3_99",
                              "DisabledButton10Levels",
                              "unlockalllevels_6_99",
                              "Unlock2Neighbors_2_99",
                              "UnlockAllNeighbors_6_99",
                              "RemoveADS",
                              "SuperOffer"};

// The offers as the shop shows them: the card's taken mark and the button under it.
struct Shown {
    // Name of the object that is active once the offer is taken.
    const char* taken;
    // Name of the buy button, which must then no longer be interactable.
    const char* button;
};
const Shown kFiveLevels{"UnLock5LevelsBt", "DeductCoin(10000)"};
const Shown kAllLevels{"UnlockAllLevelsBt", "DeductCoin(50000)"};
const Shown kTwoNeighbours{"Unlock2NeighborsBt", "DeductCoin(20000)"};
const Shown kAllNeighbours{"Neighbors5UnlockBt", "DeductCoin(40000)"};
const Shown kCombined{"SuperOfferUnlockedBt", "DeductCoin(100000)"};
const Shown kTenLevels{"Unlock10LevelsBt", "Offer10LevelsBuy"};
const Shown kNoAds{"RemovedAdsBt", "OfferNoAdsBuy"};

}  // namespace

struct Shop : Menus {
    void OpenShop(int coins) {
        SetPref("score", coins);
        Open("MainMenu");
        Click("Shop_Pan");
    }
    DataManager& Data() { return *DataManager::instance; }
    // Each flag is 0 or 1, so the sum is the number of flags set, and 0 means that nothing was
    // bought.
    int Flags() {
        int set = 0;
        for (const char* f : kFlags) set += Pref(f);
        return set;
    }
    // Both signs are required: a card marked as taken whose button still works does not count.
    bool Taken(const Shown& offer) {
        return Active(offer.taken) && !ButtonOf(offer.button).interactable;
    }
};

TEST_F(Shop, coins_buy_an_offer_only_at_its_price_and_only_when_there_are_enough) {
    struct Case {
        int coins, value;
        int left;
        const char* flag;   // null: nothing bought
        const char* panel;  // its confirmation
    };
    const Case cases[] = {
        {9999, 10000, 9999, nullptr, nullptr},
        {10000, 10000, 0, "unlock5levels_1_99", "UnLock5Levels"},
        {45000, 40000, 5000, "UnlockAllNeighbors_6_99", "Neighbors5Unlock"},
        {20000, 20000, 0, "Unlock2Neighbors_2_99", "Unlock2Neighbors"},
        {60000, 50000, 10000, "unlockalllevels_6_99", "UnlockAllLevelsPanel"},
        {100000, 100000, 0, "SuperOffer", "SuperOfferUnlocked"},
        {99999, 100000, 99999, nullptr, nullptr},
        {90000, 30000, 90000, nullptr, nullptr},  // no offer has that price
        {90000, -10000, 90000, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.coins << " coins");
        Restart(Config());
        OpenShop(c.coins);
        // Called directly and not by a click, so that amounts without an offer, 30000 and -10000,
        // can be tried too. The negative one must not add coins: 90000 stays 90000. At a real
        // price the sum is plain, 45000 - 40000 = 5000, and 9999 is one coin short of 10000.
        Data().DeductCoin(c.value);
        EXPECT_EQ(Pref("score"), c.left);
        if (c.flag) {
            EXPECT_EQ(Pref(c.flag), 1);
            EXPECT_TRUE(Active(c.panel));
        } else {
            // A refused purchase must leave all nine flags unset, whichever offer was meant.
            EXPECT_EQ(Flags(), 0);
        }
    }
}

TEST_F(Shop, an_offer_bought_is_marked_and_its_button_inert_from_the_next_frame) {
    OpenShop(45000);
    Click("DeductCoin(40000)");
    // The click has stored the purchase, but the card still looks as before; it changes with the
    // frame below.
    EXPECT_FALSE(Taken(kAllNeighbours));
    Frames(1);
    EXPECT_TRUE(Taken(kAllNeighbours));
    // Buying all neighbours covers the offer of two as well, while the level offers stay open.
    EXPECT_TRUE(Taken(kTwoNeighbours));
    EXPECT_FALSE(Taken(kFiveLevels));
    EXPECT_EQ(Text("ShopBalance"), "5000");
    EXPECT_EQ(Text("scores"), "5000");
}

TEST_F(Shop, after_the_combined_offer_every_offer_but_the_coin_pack_shows_as_taken) {
    OpenShop(100000);
    Click("DeductCoin(100000)");
    Frames(1);
    for (const Shown& offer :
         {kFiveLevels, kTenLevels, kAllLevels, kTwoNeighbours, kAllNeighbours, kNoAds, kCombined})
        EXPECT_TRUE(Taken(offer)) << offer.taken;
    // Coins can be bought again and again, so this card gets no mark and the video button stays
    // usable.
    EXPECT_FALSE(Active("CoinsPackBt"));
    EXPECT_TRUE(ButtonOf("WatchAdsCoins").interactable);
    EXPECT_EQ(Pref("unlock10levels_3_99"), 1);  // pending until the level strip applies it
    // The combined offer sets the flag for ten levels and not this one, although the card for all
    // levels shows as taken.
    EXPECT_EQ(Pref("unlockalllevels_6_99"), 0);
}

TEST_F(Shop, each_direct_grant_writes_its_flags_and_shows_its_confirmation) {
    struct Case {
        // A pointer to member, so that one loop can run every grant.
        void (DataManager::*grant)();
        std::vector<const char*> flags;
        const char* panel;
    };
    const Case cases[] = {
        {&DataManager::unlock5levels_1_99,
         {"unlock5levels_1_99", "DisabledButton05Levels"},
         "UnLock5Levels"},
        {&DataManager::unlock10levels_3_99,
         {"unlock10levels_3_99", "DisabledButton10Levels"},
         "Unlock10Levels"},
        {&DataManager::unlockalllevels_6_99, {"unlockalllevels_6_99"}, "UnlockAllLevelsPanel"},
        {&DataManager::Unlock2Neighbors_2_99, {"Unlock2Neighbors_2_99"}, "Unlock2Neighbors"},
        {&DataManager::UnlockAllNeighbors_6_99, {"UnlockAllNeighbors_6_99"}, "Neighbors5Unlock"},
        {&DataManager::RemoveADS, {"RemoveADS"}, "RemovedAdsPanel"},
        {&DataManager::SuperOffer_7_99,
         {"UnlockAllNeighbors_6_99", "unlock10levels_3_99", "RemoveADS", "SuperOffer"},
         "SuperOfferUnlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Restart(Config());
        // No coins at all, which shows that a grant does not depend on the balance.
        OpenShop(0);
        (Data().*c.grant)();
        for (const char* f : c.flags) EXPECT_EQ(Pref(f), 1) << f;
        // Equal only if the grant set its own flags and no other from `kFlags`. The combined offer
        // lists four, so the sum must be 4.
        EXPECT_EQ(Flags(), static_cast<int>(c.flags.size()));
        EXPECT_TRUE(Active(c.panel));
        Click("offAllPanels");
        EXPECT_FALSE(Active(c.panel));
    }
}

TEST_F(Shop, the_coin_pack_adds_two_thousand_and_the_video_offer_arms_the_coin_reward) {
    OpenShop(700);
    Data().CoinsPacks();
    EXPECT_EQ(Pref("score"), 2700);
    // The copy held by `DataManager` must follow the store: 700 + 2000 = 2700 in both.
    EXPECT_EQ(Data().score, 2700);
    EXPECT_TRUE(Active("CoinsPack"));
    Click("offAllPanels");
    Click("WatchAdsCoins");
    EXPECT_EQ(Pref("Coinspack"), 1);
    // 13 is the code left waiting for the video; the click itself only arms it.
    EXPECT_EQ(Pref("Reward"), 13);
}

TEST_F(Shop, coins_added_to_a_full_balance_stop_at_the_largest_balance) {
    // Ten below the largest int, so a plain addition of 2000 would overflow. The coin reward below
    // then starts from the limit itself.
    OpenShop(INT32_MAX - 10);
    Data().CoinsPacks();
    EXPECT_EQ(Pref("score"), INT32_MAX);
    Menu().CoinReward();  // what a watched video grants
    EXPECT_EQ(Pref("score"), INT32_MAX);
}
