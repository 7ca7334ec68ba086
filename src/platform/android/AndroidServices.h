#pragma once

namespace klondike::android {

// Puts Android's side of the services that the engine reaches through a replaceable hook in place: the
// log goes to the device's log (SDL's, which Android shows as "SDL/APP" in logcat) instead of standard
// error, which Android discards, and the rotation lock reaches the activity. Called first in main, so the
// engine's first lines are seen too. The interfaces the game creates itself come from the CreatePlatform*
// functions, which AndroidPlatform.cpp defines for this build.
void InstallAndroidServices();

} // namespace klondike::android
