package org.klondike.solitaire;

import android.content.Context;
import android.content.SharedPreferences;

import org.json.JSONException;
import org.json.JSONObject;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The notifications scheduled and not yet posted, kept in the app's preferences under their ids, so that
 * their alarms can be set again after the device restarts.
 */
final class PendingNotifications {
    private static final String FILE = "pending_notifications";

    static final class Entry {
        final int id;
        final String title;
        final String text;
        final long timestamp; // ms since 1970-01-01 00:00 UTC

        Entry(int id, String title, String text, long timestamp) {
            this.id = id;
            this.title = title;
            this.text = text;
            this.timestamp = timestamp;
        }
    }

    private PendingNotifications() {}

    static void put(Context context, Entry entry) {
        JSONObject json = new JSONObject();
        try {
            json.put("title", entry.title).put("text", entry.text).put("time", entry.timestamp);
        } catch (JSONException error) {
            return; // only a non-finite number can fail, and none is put
        }
        preferences(context).edit().putString(String.valueOf(entry.id), json.toString()).apply();
    }

    static void remove(Context context, int id) {
        preferences(context).edit().remove(String.valueOf(id)).apply();
    }

    static List<Entry> all(Context context) {
        List<Entry> entries = new ArrayList<>();
        for (Map.Entry<String, ?> stored : preferences(context).getAll().entrySet()) {
            try {
                JSONObject json = new JSONObject(String.valueOf(stored.getValue()));
                entries.add(new Entry(Integer.parseInt(stored.getKey()), json.getString("title"),
                        json.getString("text"), json.getLong("time")));
            } catch (JSONException | NumberFormatException error) {
                preferences(context).edit().remove(stored.getKey()).apply(); // unreadable: dropped
            }
        }
        return entries;
    }

    private static SharedPreferences preferences(Context context) {
        return context.getSharedPreferences(FILE, Context.MODE_PRIVATE);
    }
}
