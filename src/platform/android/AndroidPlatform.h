#pragma once

namespace klondike::android {

// Puts Android's side of the services that the engine reaches through a replaceable hook in place (the
// rotation lock). The interfaces the game creates itself come from the CreatePlatform* functions, which
// AndroidPlatform.cpp defines for this build. Called once, before the first scene.
void InstallAndroidServices();

} // namespace klondike::android
