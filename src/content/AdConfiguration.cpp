/*
 * Writes the ad unit ids, test ids and banner positions into a MonetizationManager supplied by the
 * caller. The tiered ids are composed in a loop from one table of tier names and four tables of
 * pointers to the manager's fields, all matched by index. It does nothing but assign, so a second
 * call leaves the same values.
 */
#include "content/AdConfiguration.h"

#include "ads/MonetizationManager.h"

namespace content {

void ConfigureAds(QuolbMonetization::MonetizationManager& m) {
    m.SecondaryId = "prankhouse";
    m.SecondaryInt = "interstitial";
    m.SecondaryRew = "rewarded";

    // The order here must match the four pointer tables below. Index 3, for example, pairs
    // "super-med" with PrimarySuperMedInt, which receives "prankhouse/super-med/interstitial"; a
    // swapped entry would compile and put an id in the wrong tier.
    const char* tiers[] = {"ultra-high", "super-high", "simple-high",
                           "super-med",  "simple-med", "simple-low"};
    std::string* interstitials[] = {&m.PrimaryUltraHighInt,  &m.PrimarySuperHighInt,
                                    &m.PrimarySimpleHighInt, &m.PrimarySuperMedInt,
                                    &m.PrimarySimpleMedInt,  &m.PrimarySimpleLowInt};
    std::string* rewarded[] = {&m.PrimaryUltraHighRew,  &m.PrimarySuperHighRew,
                               &m.PrimarySimpleHighRew, &m.PrimarySuperMedRew,
                               &m.PrimarySimpleMedRew,  &m.PrimarySimpleLowRew};
    std::string* banners[] = {&m.PrimaryUltraHighB, &m.PrimarySuperHighB, &m.PrimarySimpleHighB,
                              &m.PrimarySuperMedB,  &m.PrimarySimpleMedB, &m.PrimarySimpleLowB};
    std::string* bigBanners[] = {&m.PrimaryUltraHighBB,  &m.PrimarySuperHighBB,
                                 &m.PrimarySimpleHighBB, &m.PrimarySuperMedBB,
                                 &m.PrimarySimpleMedBB,  &m.PrimarySimpleLowBB};
    // The bound is the length of all five tables, so adding a tier means extending each of them
    // and this number together.
    for (int n = 0; n < 6; ++n) {
        std::string unit = std::string("prankhouse/") + tiers[n];
        *interstitials[n] = unit + "/interstitial";
        *rewarded[n] = unit + "/rewarded";
        *banners[n] = unit + "/banner";
        *bigBanners[n] = unit + "/big-banner";
    }
    m.PrimaryAppOpen = "prankhouse/app-open";

    // The network's own test units, served in test mode.
    m.ITID = "test/interstitial";
    m.RTID = "test/rewarded";
    m.BTID = "test/banner";
    m.BBTID = "test/banner";
    m.AppOpenTestID = "test/app-open";

    m.BPos = 1;   // top centre, clear of the touch controls along the bottom
    m.BBPos = 2;  // bottom left, beside the panels' centred buttons
    m.AppOpenOrientation = platform::ScreenOrientation::Landscape;
}

}  // namespace content
