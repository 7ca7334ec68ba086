package org.klondike.solitaire;

import android.app.Activity;
import android.content.ClipData;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.content.pm.ResolveInfo;
import android.net.Uri;
import android.util.Log;

import androidx.core.content.FileProvider;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.List;

/**
 * The system's share sheet, called by the game (src/platform/android/AndroidShareSheet.cpp) on its own
 * thread. The picture is written to the app's cache (shared/share.png, replaced by each share) and handed
 * to the chosen app as a content address with read permission (FileProvider, res/xml/shared_files.xml).
 * The installed apps of the priority list lead the sheet, in the list's order.
 */
public final class SharingAndroidHelper {
    private static final String TAG = "Klondike";
    private static final String FOLDER = "shared";
    private static final String PICTURE = "share.png";

    private SharingAndroidHelper() {}

    /** Opens the share sheet titled title for the message with the picture (a PNG file; none when empty). */
    public static void OpenChooser(String title, String message, byte[] imageBytes, String[] priorityArray) {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null) {
            return;
        }
        Intent send = new Intent(Intent.ACTION_SEND).putExtra(Intent.EXTRA_TEXT, message);
        Uri picture = imageBytes.length > 0 ? savePicture(activity, imageBytes) : null;
        if (picture != null) {
            send.setType("image/png")
                    .putExtra(Intent.EXTRA_STREAM, picture)
                    .addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            // The permission travels with the clip data, also to the app chosen in the sheet.
            send.setClipData(ClipData.newRawUri(null, picture));
        } else {
            send.setType("text/plain");
        }
        final Intent chooser = Intent.createChooser(send, title);
        List<Intent> first = priorityIntents(activity, send, priorityArray);
        if (!first.isEmpty()) {
            chooser.putExtra(Intent.EXTRA_INITIAL_INTENTS, first.toArray(new Intent[0]));
        }
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(chooser);
            } catch (RuntimeException error) {
                Log.e(TAG, "The share sheet could not be opened", error);
            }
        });
    }

    // The request aimed at each installed app of the list, in its order; apps not installed are passed over.
    private static List<Intent> priorityIntents(Context context, Intent send, String[] packages) {
        PackageManager manager = context.getPackageManager();
        List<ResolveInfo> handlers = manager.queryIntentActivities(send, 0);
        List<Intent> intents = new ArrayList<>();
        for (String packageName : packages) {
            for (ResolveInfo handler : handlers) {
                if (handler.activityInfo.packageName.equals(packageName)) {
                    intents.add(new Intent(send).setPackage(packageName));
                    break;
                }
            }
        }
        return intents;
    }

    private static Uri savePicture(Context context, byte[] png) {
        File folder = new File(context.getCacheDir(), FOLDER);
        File file = new File(folder, PICTURE);
        try {
            if (!folder.isDirectory() && !folder.mkdirs()) {
                throw new IOException("cannot create " + folder);
            }
            try (OutputStream out = new FileOutputStream(file)) {
                out.write(png);
            }
            return FileProvider.getUriForFile(context, context.getPackageName() + ".files", file);
        } catch (IOException | IllegalArgumentException error) {
            Log.e(TAG, "The picture to share could not be saved; the text is shared alone", error);
            return null;
        }
    }
}
