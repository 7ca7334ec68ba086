package org.klondike.solitaire;

import android.Manifest;
import android.app.Activity;
import android.app.AlarmManager;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.content.Context;
import android.content.pm.PackageManager;
import android.os.Build;

import org.libsdl.app.SDLActivity;

/**
 * The game's local notifications, called by the game (src/platform/android/AndroidLocalNotifications.cpp)
 * on its own thread: one channel, notifications posted at a given time under an id, cancelled by id.
 * Each notification is an alarm that NotificationAlarmReceiver turns into the notification when it goes
 * off, whether the game runs or not; the pending ones are kept (PendingNotifications), so that
 * NotificationRestoreReceiver sets their alarms again after the device restarts, which clears all alarms.
 */
public final class LocalNotificationsAndroidHelper {
    static final String CHANNEL_ID = "reminders";
    private static final int TEST_NOTIFICATION_ID = 1000;
    private static final int PERMISSION_REQUEST = 7301;

    private LocalNotificationsAndroidHelper() {}

    /** Creates the channel, or renames and redescribes it when it exists. */
    public static void CreateChannel(String name, String description) {
        Context context = SDLActivity.getContext();
        if (context == null) {
            return;
        }
        NotificationManager manager = context.getSystemService(NotificationManager.class);
        NotificationChannel channel = new NotificationChannel(CHANNEL_ID, name, NotificationManager.IMPORTANCE_DEFAULT);
        channel.setDescription(description);
        manager.createNotificationChannel(channel);
        askToPost(context);
    }

    /** Posts the notification at timestamp (ms since 1970 UTC) under the id, replacing one pending there. */
    public static void ScheduleNotification(int notificationId, String title, String text, long timestamp) {
        Context context = SDLActivity.getContext();
        if (context == null) {
            return;
        }
        PendingNotifications.Entry entry = new PendingNotifications.Entry(notificationId, title, text, timestamp);
        PendingNotifications.put(context, entry);
        NotificationAlarmReceiver.setAlarm(context, entry);
    }

    /** Cancels the pending notifications with these ids; an id with none pending is passed over. */
    public static void UnscheduleNotifications(int[] notificationIds) {
        Context context = SDLActivity.getContext();
        if (context == null) {
            return;
        }
        for (int id : notificationIds) {
            NotificationAlarmReceiver.cancelAlarm(context, id);
            PendingNotifications.remove(context, id);
        }
    }

    /** Posts a test notification at once. */
    public static void SendTestNotification() {
        Context context = SDLActivity.getContext();
        if (context == null) {
            return;
        }
        NotificationAlarmReceiver.post(context, TEST_NOTIFICATION_ID,
                context.getString(R.string.test_notification_title),
                context.getString(R.string.test_notification_text));
    }

    /** Makes sure a channel exists before a notification is posted on it (after a restart, say). */
    static void ensureChannel(Context context) {
        NotificationManager manager = context.getSystemService(NotificationManager.class);
        if (manager.getNotificationChannel(CHANNEL_ID) != null) {
            return;
        }
        NotificationChannel channel = new NotificationChannel(CHANNEL_ID,
                context.getString(R.string.notification_channel_name), NotificationManager.IMPORTANCE_DEFAULT);
        channel.setDescription(context.getString(R.string.notification_channel_description));
        manager.createNotificationChannel(channel);
    }

    // From Android 13 on, posting notifications needs the player's consent, asked once when the game first
    // sets up its channel; a refusal only keeps the notifications from showing.
    private static void askToPost(Context context) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.TIRAMISU || !(context instanceof Activity)) {
            return;
        }
        Activity activity = (Activity) context;
        if (activity.checkSelfPermission(Manifest.permission.POST_NOTIFICATIONS) == PackageManager.PERMISSION_GRANTED) {
            return;
        }
        activity.runOnUiThread(() -> activity.requestPermissions(
                new String[] {Manifest.permission.POST_NOTIFICATIONS}, PERMISSION_REQUEST));
    }

    static AlarmManager alarms(Context context) {
        return context.getSystemService(AlarmManager.class);
    }
}
