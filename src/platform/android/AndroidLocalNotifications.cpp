/*
 * Passes each call on to a static method of one Java helper class. Methods with object arguments
 * first get the thread's JNI environment and build the values in a LocalArguments; without an
 * environment they do nothing more. The caller is not told of a failure.
 */
#include "platform/android/AndroidLocalNotifications.h"

#include "platform/android/JavaBridge.h"

namespace klondike::android {

void AndroidLocalNotifications::CreateChannel(const std::string& name, const std::string& description)
{
    constexpr JavaStaticMethod method{"org/klondike/solitaire/LocalNotificationsAndroidHelper", "CreateChannel",
        "(Ljava/lang/String;Ljava/lang/String;)V"};
    if (JNIEnv* env = Environment()) {
        // Has to live until the call is over, since its destructor deletes the references passed
        // to Java.
        LocalArguments arguments(*env);
        CallStaticVoid(method, {arguments.String(name), arguments.String(description)});
    }
}

void AndroidLocalNotifications::ScheduleNotification(int32_t notificationId, const std::string& title,
    const std::string& text, int64_t timestamp)
{
    constexpr JavaStaticMethod method{"org/klondike/solitaire/LocalNotificationsAndroidHelper",
        "ScheduleNotification", "(ILjava/lang/String;Ljava/lang/String;J)V"};
    if (JNIEnv* env = Environment()) {
        LocalArguments arguments(*env);
        CallStaticVoid(method, {IntValue(notificationId), arguments.String(title), arguments.String(text),
            LongValue(timestamp)});
    }
}

void AndroidLocalNotifications::UnscheduleNotifications(const std::vector<int32_t>& notificationIds)
{
    constexpr JavaStaticMethod method{"org/klondike/solitaire/LocalNotificationsAndroidHelper",
        "UnscheduleNotifications", "([I)V"};
    if (JNIEnv* env = Environment()) {
        LocalArguments arguments(*env);
        CallStaticVoid(method, {arguments.Ints(notificationIds)});
    }
}

void AndroidLocalNotifications::SendTestNotification()
{
    constexpr JavaStaticMethod method{"org/klondike/solitaire/LocalNotificationsAndroidHelper",
        "SendTestNotification", "()V"};
    // With no objects to build, no environment is needed here; CallStaticVoid gets its own.
    CallStaticVoid(method, {});
}

} // namespace klondike::android
