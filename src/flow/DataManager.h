#pragma once

#include "flow/Singleton.h"
#include "platform/Scene.h"

// The shop: every offer can be taken for coins or granted by its own operation, and either way
// leaves flags in the preference store that the level strip and the neighbour choice read.
// Every frame each offer already taken is marked and its button made inert.
class DataManager : public platform::Behaviour<DataManager, Singleton<DataManager>> {
  public:
    static constexpr const char* kClassName = "DataManager";
    static inline platform::Published<DataManager> instance;
    static void Describe(platform::ClassBuilder<DataManager>& c);

    int score = 0;         // the balance as last written by CoinsPacks
    int currentscore = 0;  // the amount CoinsPacks is adding; 0 outside it

    // Per offer: the "taken" mark, the object with the offer's button, the confirmation panel.
    platform::ObjectRef RemovedAdsBt, UnlockAllLevelsBt, Unlock10LevelsBt, UnLock5LevelsBt,
        Neighbors5UnlockBt, Unlock2NeighborsBt, SuperOfferUnlockedBt, CoinsPackBt;
    platform::ObjectRef RemovedAdsBtt, UnlockAllLevelsBtt, Unlock10LevelsBtt, UnLock5LevelsBtt,
        Neighbors5UnlockBtt, Unlock2NeighborsBtt, SuperOfferUnlockedBtt, CoinsPackBtt;
    platform::ObjectRef RemovedAdsPanel, UnlockAllLevelsPanel, Unlock10Levels, UnLock5Levels,
        Neighbors5Unlock, Unlock2Neighbors, SuperOfferUnlocked, CoinsPack;

    static constexpr int kCoinsPack = 2000;

    void OnDestroy() override;
    void Update();

    void DeductCoin(int value);
    void unlock5levels_1_99();
    void unlock10levels_3_99();
    void unlockalllevels_6_99();
    void Unlock2Neighbors_2_99();
    void UnlockAllNeighbors_6_99();
    void RemoveADS();
    void SuperOffer_7_99();
    void CoinsPacks();
    void WatchAdsCoins();
    void offAllPanels();

  protected:
    // Only publishes the instance: no duplicate check and no survival.
    void CreationStep() override { instance = this; }

  private:
    enum class Offer {
        FiveLevels,
        TenLevels,
        AllLevels,
        TwoNeighbours,
        AllNeighbours,
        NoAds,
        Combined,
        CoinPack
    };
    void Grant(Offer offer);
    void MarkAndLock(Offer offer);
    bool Flag(const char* key) const;

    int curentindex = 0;
    int CheckCurrentScore = 0;
};
