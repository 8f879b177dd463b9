#pragma once

namespace QuolbMonetization {
class MonetizationManager;
}

namespace content {

// The advertising layer's design-time values: the unit and placement ids of our accounts with
// the two networks, and where the banners stand.
void ConfigureAds(QuolbMonetization::MonetizationManager& manager);

}  // namespace content
