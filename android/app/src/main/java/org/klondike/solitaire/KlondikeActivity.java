package org.klondike.solitaire;

import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.IOException;

/**
 * The game's activity: SDL's activity, which loads the native library "main" (the game) and runs its
 * SDL_main on a thread of its own. Before that starts, the game's resources are unpacked from the APK to
 * a folder the game reads with plain file access, and the game is told where they are.
 */
public class KlondikeActivity extends SDLActivity {
    private static final String TAG = "Klondike";

    private File resources;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        try {
            resources = ResourceExtractor.unpack(this);
        } catch (IOException error) {
            // The game then starts without resources and says so on its first screen (its log shows why).
            Log.e(TAG, "The game's resources could not be unpacked", error);
        }
        super.onCreate(savedInstanceState);
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected String[] getArguments() {
        if (resources == null) {
            return new String[0];
        }
        return new String[] {"--resources", resources.getAbsolutePath()};
    }
}
