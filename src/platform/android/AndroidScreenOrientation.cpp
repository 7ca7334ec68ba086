/*
 * Passes the four orientation permissions to the app's Java side as booleans.
 */
#include "platform/android/AndroidScreenOrientation.h"

#include "platform/android/JavaBridge.h"

namespace klondike::android {

void ApplyPermittedOrientations(const engine::PermittedOrientations& permitted)
{
    constexpr JavaStaticMethod method{"org/klondike/solitaire/ScreenOrientationAndroidHelper", "SetPermitted",
        "(ZZZZ)V"};
    // All four have the same type, so a swapped pair would go unnoticed: their order is the
    // contract.
    CallStaticVoid(method, {BooleanValue(permitted.Portrait), BooleanValue(permitted.PortraitUpsideDown),
        BooleanValue(permitted.LandscapeLeft), BooleanValue(permitted.LandscapeRight)});
}

} // namespace klondike::android
