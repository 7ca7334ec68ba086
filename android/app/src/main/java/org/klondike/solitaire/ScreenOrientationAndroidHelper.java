package org.klondike.solitaire;

import android.app.Activity;
import android.content.pm.ActivityInfo;

import org.libsdl.app.SDLActivity;

/**
 * The game's rotation lock: the orientations the display may turn to, applied to the activity at once.
 * Called by the game (src/platform/android/AndroidScreenOrientation.cpp) on its own thread.
 */
public final class ScreenOrientationAndroidHelper {
    private ScreenOrientationAndroidHelper() {}

    /** Permits these orientations, with automatic rotation among them; none keeps the current one. */
    public static void SetPermitted(boolean portrait, boolean portraitUpsideDown, boolean landscapeLeft,
            boolean landscapeRight) {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null) {
            return;
        }
        final int requested = requestedOrientation(portrait, portraitUpsideDown, landscapeLeft, landscapeRight);
        activity.runOnUiThread(() -> activity.setRequestedOrientation(requested));
    }

    // The "user" orientations rotate with the sensor but respect the device's own rotation setting.
    static int requestedOrientation(boolean portrait, boolean portraitUpsideDown, boolean landscapeLeft,
            boolean landscapeRight) {
        boolean anyPortrait = portrait || portraitUpsideDown;
        boolean anyLandscape = landscapeLeft || landscapeRight;
        if (anyPortrait && anyLandscape) {
            return portraitUpsideDown ? ActivityInfo.SCREEN_ORIENTATION_FULL_USER
                                      : ActivityInfo.SCREEN_ORIENTATION_USER;
        }
        if (anyPortrait) {
            if (portrait && portraitUpsideDown) {
                return ActivityInfo.SCREEN_ORIENTATION_USER_PORTRAIT;
            }
            return portrait ? ActivityInfo.SCREEN_ORIENTATION_PORTRAIT
                            : ActivityInfo.SCREEN_ORIENTATION_REVERSE_PORTRAIT;
        }
        if (anyLandscape) {
            if (landscapeLeft && landscapeRight) {
                return ActivityInfo.SCREEN_ORIENTATION_USER_LANDSCAPE;
            }
            return landscapeLeft ? ActivityInfo.SCREEN_ORIENTATION_LANDSCAPE
                                 : ActivityInfo.SCREEN_ORIENTATION_REVERSE_LANDSCAPE;
        }
        return ActivityInfo.SCREEN_ORIENTATION_LOCKED;
    }
}
