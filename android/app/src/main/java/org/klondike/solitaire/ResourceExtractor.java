package org.klondike.solitaire;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Unpacks the game's resources, packed in the APK's assets under "resources/", to a folder of the app's
 * own storage: the game reads its resources with plain file access, which cannot reach into the APK.
 * They are unpacked on the first start and again after each update of the app; the other starts find
 * them in place. The unpacking goes to a fresh folder that replaces the old one only when it is complete,
 * so a start that is cut short unpacks again next time instead of running on half the files.
 */
final class ResourceExtractor {
    private static final String ASSET_FOLDER = "resources";
    private static final String STAMP_FILE = ".unpacked-version";

    private ResourceExtractor() {}

    /** The folder of the unpacked resources, unpacked now when this version of the app has not yet. */
    static File unpack(Context context) throws IOException {
        File base = context.getNoBackupFilesDir();
        File target = new File(base, ASSET_FOLDER);
        String version = versionOf(context);
        if (version.equals(readStamp(new File(target, STAMP_FILE)))) {
            return target;
        }
        File fresh = new File(base, ASSET_FOLDER + ".new");
        deleteTree(fresh);
        copyTree(context.getAssets(), ASSET_FOLDER, fresh);
        writeStamp(new File(fresh, STAMP_FILE), version);
        deleteTree(target);
        if (!fresh.renameTo(target)) {
            throw new IOException("cannot rename " + fresh + " to " + target);
        }
        return target;
    }

    private static String versionOf(Context context) throws IOException {
        try {
            PackageInfo info = context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.versionName + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException error) {
            throw new IOException("the app's own package is not found", error);
        }
    }

    // An asset path that lists no children is a file (the asset manager lists no empty folders).
    private static void copyTree(AssetManager assets, String path, File to) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            copyFile(assets, path, to);
            return;
        }
        if (!to.isDirectory() && !to.mkdirs()) {
            throw new IOException("cannot create " + to);
        }
        for (String child : children) {
            copyTree(assets, path + "/" + child, new File(to, child));
        }
    }

    private static void copyFile(AssetManager assets, String path, File to) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(to)) {
            int read;
            while ((read = in.read(buffer)) > 0) {
                out.write(buffer, 0, read);
            }
        }
    }

    private static String readStamp(File stamp) {
        if (!stamp.isFile()) {
            return "";
        }
        try (InputStream in = new FileInputStream(stamp)) {
            byte[] bytes = new byte[(int) stamp.length()];
            int length = in.read(bytes);
            return length > 0 ? new String(bytes, 0, length, "UTF-8") : "";
        } catch (IOException error) {
            return "";
        }
    }

    private static void writeStamp(File stamp, String version) throws IOException {
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes("UTF-8"));
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) {
                deleteTree(child);
            }
        }
        file.delete();
    }
}
