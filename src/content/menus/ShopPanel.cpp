/*
 * Builds the shop from one table of offers. For each entry BuildCard makes a card with a price, a
 * buy button and a hidden mark for an offer already taken, and BuildConfirmations makes a message
 * box; pointers to members in the table say which DataManager fields receive them. The DataManager
 * sits on an object inside the panel, and the buy buttons call it by operation name. The back
 * button and the previews of the neighbours go to MainMenuUI instead.
 */
#include <string>

#include "content/menus/MainMenuParts.h"
#include "flow/DataManager.h"
#include "flow/MainMenuUI.h"
#include "flow/ScoreScript.h"

namespace content::menus {

using namespace platform;

namespace {

constexpr float kCardWidth = 220, kCardHeight = 280, kCardGap = 16;

// One offer as the shop shows it. A price of 0 means the offer has no coin price.
struct OfferCard {
    const char* name;   // object name of the card
    const char* words;  // its texts are the keys shop.offer.<words>.title, .blurb and .done
    bool blurb;         // has a line under its title
    int price;          // coins
    // Pointers to members rather than to a live object: they are applied as shop.*offer.button
    // once the DataManager exists, which lets one constant table serve every card.
    ObjectRef DataManager::*taken;
    ObjectRef DataManager::*button;
    ObjectRef DataManager::*panel;
    const char* takenName;  // object names: the fields that refer to them
    const char* panelName;

    // With words "5-levels" and part "title" this gives shop.offer.5-levels.title.
    std::string Key(const char* part) const {
        return std::string("shop.offer.") + words + "." + part;
    }
};

// The order here is the order on screen, four cards to a row. AddLookButtons finds the two
// neighbour cards by their object names, so a new name has to be changed there as well.
const OfferCard kOffers[] = {
    {"Offer5Levels", "5-levels", true, 10000, &DataManager::UnLock5LevelsBt,
     &DataManager::UnLock5LevelsBtt, &DataManager::UnLock5Levels, "UnLock5LevelsBt",
     "UnLock5Levels"},
    {"Offer10Levels", "10-levels", true, 0, &DataManager::Unlock10LevelsBt,
     &DataManager::Unlock10LevelsBtt, &DataManager::Unlock10Levels, "Unlock10LevelsBt",
     "Unlock10Levels"},
    {"OfferAllLevels", "all-levels", true, 50000, &DataManager::UnlockAllLevelsBt,
     &DataManager::UnlockAllLevelsBtt, &DataManager::UnlockAllLevelsPanel, "UnlockAllLevelsBt",
     "UnlockAllLevelsPanel"},
    {"Offer2Neighbours", "2-neighbours", false, 20000, &DataManager::Unlock2NeighborsBt,
     &DataManager::Unlock2NeighborsBtt, &DataManager::Unlock2Neighbors, "Unlock2NeighborsBt",
     "Unlock2Neighbors"},
    {"OfferAllNeighbours", "all-neighbours", false, 40000, &DataManager::Neighbors5UnlockBt,
     &DataManager::Neighbors5UnlockBtt, &DataManager::Neighbors5Unlock, "Neighbors5UnlockBt",
     "Neighbors5Unlock"},
    {"OfferNoAds", "no-ads", true, 0, &DataManager::RemovedAdsBt, &DataManager::RemovedAdsBtt,
     &DataManager::RemovedAdsPanel, "RemovedAdsBt", "RemovedAdsPanel"},
    {"OfferCombined", "super", true, 100000, &DataManager::SuperOfferUnlockedBt,
     &DataManager::SuperOfferUnlockedBtt, &DataManager::SuperOfferUnlocked, "SuperOfferUnlockedBt",
     "SuperOfferUnlocked"},
    {"OfferCoinPack", "coin-pack", true, 0, &DataManager::CoinsPackBt, &DataManager::CoinsPackBtt,
     &DataManager::CoinsPack, "CoinsPackBt", "CoinsPack"},
};

// The buy button: coins where the offer has a coin price; the coin pack asks for a video; the
// offers sold for money have no way to be paid in this version and say so.
SceneObject& BuyButton(World& world, SceneObject& card, const OfferCard& offer,
                       const MainMenuRefs& refs) {
    Vec2 at = kBottom;
    // The price goes along as the operation's argument, so one number in the table sets both the
    // cost shown on the card and the amount DeductCoin is given.
    if (offer.price > 0) {
        std::string name = "DeductCoin(" + std::to_string(offer.price) + ")";
        return UiButton(world, name, card, "shop.buy", *refs.shop, "DataManager", "DeductCoin", at,
                        0, -24, 190, 56, offer.price);
    }
    // The coin pack has a price of 0 just like the offers sold for money, so its field pointer is
    // what tells it apart.
    if (offer.button == &DataManager::CoinsPackBtt) {
        SceneObject& b = UiButton(world, "WatchAdsCoins", card, "shop.watch", *refs.shop,
                                  "DataManager", "WatchAdsCoins", at, 0, -24, 190, 56);
        // The same menu operation as the free coins button on the home screen.
        b.Require<Button>().Bind(*refs.menu, "MainMenuUI", "CoinRewardAd");
        return b;
    }
    SceneObject& b = UiButton(world, std::string(offer.name) + "Buy", card, "shop.coming-soon",
                              *refs.shop, "DataManager", "offAllPanels", at, 0, -24, 190, 56);
    b.Require<Button>().interactable = false;
    return b;
}

void BuildCard(World& world, SceneObject& grid, const OfferCard& offer, int index,
               const MainMenuRefs& refs, DataManager& shop) {
    // Index 5 gives column 1, row 1: x = (1 - 1.5) * 236 = -118 and y = 296. The four columns lie
    // evenly around the grid's middle, at -354, -118, 118 and 354.
    int column = index % 4, row = index / 4;
    float x = (column - 1.5f) * (kCardWidth + kCardGap);
    float y = row * (kCardHeight + kCardGap);
    SceneObject& card =
        UiObject(world, offer.name, grid, kTop, x, y, kCardWidth, kCardHeight, kCardColor);
    UiText(world, "Title", card, offer.Key("title"), kTop, 0, 14, 200, 44, 24);
    if (offer.blurb) UiText(world, "Blurb", card, offer.Key("blurb"), kTop, 0, 62, 196, 80, 18);
    auto& price =
        *UiText(world, "Price", card, "", kBottom, 0, -94, 200, 36, 22).GetComponent<TextLabel>();
    if (offer.price > 0) {
        price.Say("shop.price", {NumberArg("count", offer.price)});
    } else {
        bool free = offer.button == &DataManager::CoinsPackBtt;
        price.Say(free ? "shop.free" : "shop.not-sold");
    }
    shop.*offer.button = BuyButton(world, card, offer, refs);
    // The first offer in the table needs a coin price or the coin pack's video: with a money offer
    // there, the focus would start on a button that can't be pressed.
    if (index == 0) MarkFocusStart(*(shop.*offer.button));
    // Same place and size as the buy button, so that DataManager, which holds both, can show one
    // instead of the other.
    SceneObject& taken =
        UiText(world, offer.takenName, card, "shop.taken", kBottom, 0, -24, 190, 56, 26);
    taken.Require<RectLayout>().background = kTakenColor;
    taken.SetActive(false);
    shop.*offer.taken = taken;
}

// The two neighbour cards lead to the preview of what they open.
void AddLookButtons(World& world, SceneObject& grid, const MainMenuRefs& refs) {
    // These two cards have no blurb, which leaves the space under the title free for the button at
    // 74. The results of the lookup are used without a check, so both cards must already be in the
    // grid under these names.
    SceneObject& two = *grid.FindChild("Offer2Neighbours");
    SceneObject& all = *grid.FindChild("OfferAllNeighbours");
    QuietButton(world, "PreviewNeighbor_Pan1", two, "shop.see-them", *refs.menu, "MainMenuUI",
                "PreviewNeighbor_Pan1", kTop, 0, 74, 170, 52);
    QuietButton(world, "PreviewNeighbor_Pan", all, "shop.see-them", *refs.menu, "MainMenuUI",
                "PreviewNeighbor_Pan", kTop, 0, 74, 170, 52);
}

void BuildConfirmations(World& world, SceneObject& shopPanel, const MainMenuRefs& refs,
                        DataManager& shop) {
    // One box for each offer, titled like its card and left switched off. The OK buttons all call
    // the same offAllPanels, whichever box they stand in.
    for (const OfferCard& offer : kOffers) {
        SceneObject& box =
            MessageBox(world, offer.panelName, shopPanel, offer.Key("title"), offer.Key("done"));
        MarkFocusStart(MarkBack(UiButton(world, "offAllPanels", box, "common.ok", *refs.shop,
                                         "DataManager", "offAllPanels", kBottom, 0, -50, 200, 60)));
        shop.*offer.panel = box;
    }
}

}  // namespace

void BuildShopPanel(World& world, const MainMenuRefs& refs) {
    SceneObject& panel = FullPanel(world, "ShopPanel", *refs.canvas, kScreenColor, false);
    SceneObject& holder = world.CreateObject("DataManager", &panel);
    auto& shop = holder.AddComponent<DataManager>();
    // refs can't be changed, and its shop is null when the main menu calls this, so a copy carries
    // the new object. BuildCard and BuildConfirmations need that copy; AddLookButtons uses only
    // the menu and can take refs.
    MainMenuRefs withShop = refs;
    withShop.shop = &holder;

    UiText(world, "ShopTitle", panel, "shop.title", kTop, 0, 30, 400, 60, 44);
    MarkBack(QuietButton(world, "ShopBack", panel, "common.back", *refs.menu, "MainMenuUI",
                         "ShopBack", kTopLeft, 30, 34));
    SceneObject& balance = UiText(world, "ShopBalance", panel, "", kTopRight, -30, 34, 130, 56, 30);
    SceneObject& coin = UiObject(world, "ShopCoin", panel, kTopRight, -170, 40, 44, 44);
    coin.AddComponent<Image>().sprite = "coin";
    coin.Require<Image>().color = kGold;
    // This balance has a ScoreScript of its own, as ui.scores refers to the home screen's label.
    balance.AddComponent<ScoreScript>().textScore =
        Ref<TextLabel>(balance.GetComponent<TextLabel>());

    SceneObject& grid =
        UiObject(world, "Offers", panel, kTop, 0, 110, 4 * kCardWidth + 3 * kCardGap, 600);
    for (int i = 0; i < static_cast<int>(std::size(kOffers)); ++i)
        BuildCard(world, grid, kOffers[i], i, withShop, shop);
    AddLookButtons(world, grid, refs);
    BuildConfirmations(world, panel, withShop, shop);
    refs.ui->ShopPanel = panel;
}

}  // namespace content::menus
