/*
 * Sells and grants the shop's offers. A coin purchase enters through DeductCoin, which finds the
 * offer by its price, while the operations named after offers pick theirs directly; both end in
 * Grant, which writes the offer's flags and opens its confirmation panel. Update works from the
 * stored flags alone, so what it marks follows the preference store and not the call that led
 * there. The key strings written in Grant and read in Update must therefore stay the same on both
 * sides.
 */
#include "flow/DataManager.h"

#include <initializer_list>

#include "ads/MonetizationManager.h"
#include "flow/Coins.h"

void DataManager::Describe(platform::ClassBuilder<DataManager>& c) {
    c.Field("score", &DataManager::score);
    c.Field("currentscore", &DataManager::currentscore);
    c.Op("DeductCoin", &DataManager::DeductCoin);
    c.Op("unlock5levels_1_99", &DataManager::unlock5levels_1_99);
    c.Op("unlock10levels_3_99", &DataManager::unlock10levels_3_99);
    c.Op("unlockalllevels_6_99", &DataManager::unlockalllevels_6_99);
    c.Op("Unlock2Neighbors_2_99", &DataManager::Unlock2Neighbors_2_99);
    c.Op("UnlockAllNeighbors_6_99", &DataManager::UnlockAllNeighbors_6_99);
    c.Op("RemoveADS", &DataManager::RemoveADS);
    c.Op("SuperOffer_7_99", &DataManager::SuperOffer_7_99);
    c.Op("CoinsPacks", &DataManager::CoinsPacks);
    c.Op("WatchAdsCoins", &DataManager::WatchAdsCoins);
    c.Op("offAllPanels", &DataManager::offAllPanels);
}

// CreationStep overwrites the instance without a check, so a newer DataManager may hold it by now;
// only the published one may clear it.
void DataManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    Singleton<DataManager>::OnDestroy();
}

// Only a stored 1 counts as set; a key never written reads as 0, so the offer is still open.
bool DataManager::Flag(const char* key) const {
    return world().prefs().GetInt(key, 0) == 1;
}

// The flags an offer leaves in the store and the panel that confirms it.
void DataManager::Grant(Offer offer) {
    platform::PreferenceStore& store = world().prefs();
    auto set = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys) store.SetInt(k, 1);
    };
    switch (offer) {
        // Update tests the DisabledButton key, not the unlock key beside it, so the offer is
        // marked only if both are written here.
        case Offer::FiveLevels:
            set({"unlock5levels_1_99", "DisabledButton05Levels"});
            UnLock5Levels->SetActive(true);
            break;
        case Offer::TenLevels:
            set({"unlock10levels_3_99", "DisabledButton10Levels"});
            Unlock10Levels->SetActive(true);
            break;
        case Offer::AllLevels:
            set({"unlockalllevels_6_99"});
            UnlockAllLevelsPanel->SetActive(true);
            break;
        case Offer::TwoNeighbours:
            set({"Unlock2Neighbors_2_99"});
            Unlock2Neighbors->SetActive(true);
            break;
        case Offer::AllNeighbours:
            set({"UnlockAllNeighbors_6_99"});
            Neighbors5Unlock->SetActive(true);
            break;
        case Offer::NoAds:
            set({"RemoveADS"});
            // Needs a published MonetizationManager; the flag is already stored when it is told.
            QuolbMonetization::MonetizationManager::instance->OnAdsRemoved();
            RemovedAdsPanel->SetActive(true);
            break;
        // Carries the keys of single offers beside its own, so code that looks only for ad
        // removal, neighbours or ten levels finds its flag. In Update the ten-levels key marks
        // nothing by itself; SuperOffer does that.
        case Offer::Combined:
            set({"UnlockAllNeighbors_6_99", "unlock10levels_3_99", "RemoveADS", "SuperOffer"});
            QuolbMonetization::MonetizationManager::instance->OnAdsRemoved();
            SuperOfferUnlocked->SetActive(true);
            break;
        case Offer::CoinPack:
            // Starts from the stored balance, not from the score member, which DeductCoin does not
            // refresh.
            score = AddCoins(store.GetInt("score", 0), kCoinsPack);
            store.SetInt("score", score);
            CoinsPack->SetActive(true);
            break;
    }
}

// The price alone selects the offer, so no two rows of the table may share one. With 25000 coins,
// DeductCoin(20000) leaves 5000 and grants TwoNeighbours; with 15000 nothing is granted and the
// balance stays 15000. TenLevels, NoAds and CoinPack have no coin price.
void DataManager::DeductCoin(int value) {
    CheckCurrentScore = world().prefs().GetInt("score", 0);
    const struct {
        int price;
        Offer offer;
    } prices[] = {{10000, Offer::FiveLevels},
                  {50000, Offer::AllLevels},
                  {20000, Offer::TwoNeighbours},
                  {40000, Offer::AllNeighbours},
                  {100000, Offer::Combined}};
    for (auto& p : prices) {
        // A balance equal to the price is enough and leaves 0.
        if (p.price != value || CheckCurrentScore < value) continue;
        CheckCurrentScore -= value;
        Grant(p.offer);
        break;
    }
    // Written on every path; without a purchase it puts back the value just read. It comes after
    // Grant, so an offer that itself changes "score", as CoinPack does, would lose that change if
    // it were given a row in the table.
    world().prefs().SetInt("score", CheckCurrentScore);
}

void DataManager::unlock5levels_1_99() {
    Grant(Offer::FiveLevels);
}
void DataManager::unlock10levels_3_99() {
    Grant(Offer::TenLevels);
}
void DataManager::unlockalllevels_6_99() {
    Grant(Offer::AllLevels);
}
void DataManager::Unlock2Neighbors_2_99() {
    Grant(Offer::TwoNeighbours);
}
void DataManager::UnlockAllNeighbors_6_99() {
    Grant(Offer::AllNeighbours);
}
void DataManager::RemoveADS() {
    Grant(Offer::NoAds);
}
void DataManager::SuperOffer_7_99() {
    Grant(Offer::Combined);
}
// currentscore holds 2000 only while Grant runs, so code that runs during the grant can read the
// amount.
void DataManager::CoinsPacks() {
    currentscore = kCoinsPack;
    Grant(Offer::CoinPack);
    currentscore = 0;
}

// Only raises a flag: the balance is not changed here, and Update does not read this key.
void DataManager::WatchAdsCoins() {
    world().prefs().SetInt("Coinspack", 1);
}

// Closes the confirmation panels without asking which is open; the flags stay, so the offers
// remain taken.
void DataManager::offAllPanels() {
    for (platform::ObjectRef* panel :
         {&RemovedAdsPanel, &UnlockAllLevelsPanel, &Unlock10Levels, &UnLock5Levels,
          &Neighbors5Unlock, &Unlock2Neighbors, &SuperOfferUnlocked, &CoinsPack})
        (*panel)->SetActive(false);
}

// Runs every frame for an offer already taken, so it may only set fixed states. An offer that gets
// past the switch must have set both pointers, which are dereferenced below; a new offer needs a
// case of its own.
void DataManager::MarkAndLock(Offer offer) {
    platform::ObjectRef* mark = nullptr;
    platform::ObjectRef* button = nullptr;
    switch (offer) {
        case Offer::FiveLevels:
            mark = &UnLock5LevelsBt, button = &UnLock5LevelsBtt;
            break;
        case Offer::TenLevels:
            mark = &Unlock10LevelsBt, button = &Unlock10LevelsBtt;
            break;
        case Offer::AllLevels:
            mark = &UnlockAllLevelsBt, button = &UnlockAllLevelsBtt;
            break;
        case Offer::TwoNeighbours:
            mark = &Unlock2NeighborsBt, button = &Unlock2NeighborsBtt;
            break;
        case Offer::AllNeighbours:
            mark = &Neighbors5UnlockBt, button = &Neighbors5UnlockBtt;
            break;
        case Offer::NoAds:
            mark = &RemovedAdsBt, button = &RemovedAdsBtt;
            break;
        case Offer::Combined:
            mark = &SuperOfferUnlockedBt, button = &SuperOfferUnlockedBtt;
            break;
        case Offer::CoinPack:
            return;  // the coin pack can be taken again and again
    }
    (*mark)->SetActive(true);
    (*button)->GetComponent<platform::Button>()->interactable = false;
}

// Marks only ever go on: an offer once taken stays shown as taken.
void DataManager::Update() {
    auto mark = [&](std::initializer_list<Offer> offers) {
        for (Offer o : offers) MarkAndLock(o);
    };
    // Ads are left out because RemoveADS has its own test below; Combined stores that key too, so
    // the ads button is marked with the rest.
    const std::initializer_list<Offer> everythingButAds = {
        Offer::Combined,  Offer::AllNeighbours, Offer::TwoNeighbours,
        Offer::TenLevels, Offer::FiveLevels,    Offer::AllLevels};
    // Holding all three parts separately counts as having the combined offer, even without the
    // SuperOffer key.
    if (Flag("unlockalllevels_6_99") && Flag("UnlockAllNeighbors_6_99") && Flag("RemoveADS"))
        mark(everythingButAds);
    // A larger level offer covers the smaller ones: ten levels also marks five, while five alone
    // leaves ten and all open.
    if (Flag("unlockalllevels_6_99")) mark({Offer::AllLevels, Offer::TenLevels, Offer::FiveLevels});
    if (Flag("DisabledButton10Levels")) mark({Offer::TenLevels, Offer::FiveLevels});
    if (Flag("DisabledButton05Levels")) mark({Offer::FiveLevels});
    if (Flag("UnlockAllNeighbors_6_99")) mark({Offer::AllNeighbours, Offer::TwoNeighbours});
    if (Flag("Unlock2Neighbors_2_99")) mark({Offer::TwoNeighbours});
    if (Flag("RemoveADS")) mark({Offer::NoAds});
    if (Flag("SuperOffer")) mark(everythingButAds);
}
