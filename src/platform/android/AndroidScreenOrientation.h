#pragma once

#include "engine/render/ScreenOrientation.h"

namespace klondike::android {

// Hands the permitted orientations to the app's Java class ScreenOrientationAndroidHelper, which turns them
// into the activity's requested orientation at once (SDL reads its orientation hint only when it creates
// the window, so a rotation lock switched on in play would otherwise wait for the next start).
void ApplyPermittedOrientations(const engine::PermittedOrientations& permitted);

} // namespace klondike::android
