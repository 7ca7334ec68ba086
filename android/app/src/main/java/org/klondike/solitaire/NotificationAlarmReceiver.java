package org.klondike.solitaire;

import android.app.AlarmManager;
import android.app.Notification;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;

/**
 * Posts a scheduled notification when its alarm goes off, and sets and cancels those alarms. An alarm
 * carries its notification's id, title and text; one pending intent per id, so a new alarm under an id
 * replaces the old one. The alarms are inexact (the system may move them by some minutes to save power),
 * which needs no permission, and they go off in the device's idle mode as well.
 */
public final class NotificationAlarmReceiver extends BroadcastReceiver {
    private static final String EXTRA_ID = "id";
    private static final String EXTRA_TITLE = "title";
    private static final String EXTRA_TEXT = "text";

    @Override
    public void onReceive(Context context, Intent intent) {
        int id = intent.getIntExtra(EXTRA_ID, 0);
        PendingNotifications.remove(context, id);
        post(context, id, intent.getStringExtra(EXTRA_TITLE), intent.getStringExtra(EXTRA_TEXT));
    }

    static void setAlarm(Context context, PendingNotifications.Entry entry) {
        Intent intent = new Intent(context, NotificationAlarmReceiver.class)
                .putExtra(EXTRA_ID, entry.id)
                .putExtra(EXTRA_TITLE, entry.title)
                .putExtra(EXTRA_TEXT, entry.text);
        PendingIntent alarm = PendingIntent.getBroadcast(context, entry.id, intent,
                PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
        LocalNotificationsAndroidHelper.alarms(context).setAndAllowWhileIdle(
                AlarmManager.RTC_WAKEUP, entry.timestamp, alarm);
    }

    static void cancelAlarm(Context context, int id) {
        Intent intent = new Intent(context, NotificationAlarmReceiver.class);
        PendingIntent alarm = PendingIntent.getBroadcast(context, id, intent,
                PendingIntent.FLAG_NO_CREATE | PendingIntent.FLAG_IMMUTABLE);
        if (alarm != null) {
            LocalNotificationsAndroidHelper.alarms(context).cancel(alarm);
            alarm.cancel();
        }
    }

    /** Posts a notification now on the game's channel; a tap on it opens the game. */
    static void post(Context context, int id, String title, String text) {
        LocalNotificationsAndroidHelper.ensureChannel(context);
        Intent open = new Intent(context, KlondikeActivity.class).addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        PendingIntent onTap = PendingIntent.getActivity(context, 0, open,
                PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
        Notification notification = new Notification.Builder(context, LocalNotificationsAndroidHelper.CHANNEL_ID)
                .setSmallIcon(R.drawable.ic_notification)
                .setContentTitle(title)
                .setContentText(text)
                .setStyle(new Notification.BigTextStyle().bigText(text))
                .setContentIntent(onTap)
                .setAutoCancel(true)
                .build();
        // Without the player's consent (Android 13 on) the system drops the notification; nothing to do here.
        context.getSystemService(NotificationManager.class).notify(id, notification);
    }
}
