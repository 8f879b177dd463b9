#pragma once

namespace platform {
class ErrorLog;
class PreferenceStore;
}  // namespace platform

// Puts the game's own stored values that lie outside what they can mean (a hand-edited or
// foreign save) back inside before any component reads them, one warning each naming the key:
// the highest open level is a level there is, the coin balance is no debt, and the sound and
// music choices are one of their three codes.
void BringStoredValuesIntoRange(platform::PreferenceStore& store, platform::ErrorLog& log);
