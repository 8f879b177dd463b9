#pragma once

namespace content {

// The two store pages the main menu opens: the game's own page, where a player rates it, and
// the developer's page with the other games. A release sets them here.
inline constexpr const char* kRateUsUrl = "https://prankhouse.example/store/prank-house";
inline constexpr const char* kMoreGamesUrl = "https://prankhouse.example/store/developer";

}  // namespace content
