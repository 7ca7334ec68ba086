package org.klondike.solitaire;

import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;

/**
 * A restart of the device clears every alarm: this sets those of the pending notifications again. One
 * whose time passed while the device was off goes off at once.
 */
public final class NotificationRestoreReceiver extends BroadcastReceiver {
    @Override
    public void onReceive(Context context, Intent intent) {
        if (!Intent.ACTION_BOOT_COMPLETED.equals(intent.getAction())) {
            return;
        }
        for (PendingNotifications.Entry entry : PendingNotifications.all(context)) {
            NotificationAlarmReceiver.setAlarm(context, entry);
        }
    }
}
