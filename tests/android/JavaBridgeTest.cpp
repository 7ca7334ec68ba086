/*
 * Runs the Android wrappers for notifications, sharing and screen orientation against FakeJava,
 * which plays the Java side and records what reaches it. The fixture resets that shared instance
 * and lists the helper classes with their static methods; a test then calls a wrapper and reads
 * the recorded calls, class loads, pending exception and live local references. Tests of the
 * failure paths create a LogCapture before the call, because the log is where such a failure
 * shows.
 */
#include "FakeJava.h"

#include "support/LogCapture.h"

#include "platform/android/AndroidLocalNotifications.h"
#include "platform/android/AndroidScreenOrientation.h"
#include "platform/android/AndroidShareSheet.h"
#include "platform/android/JavaBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::FakeJava;

// These names are dotted, the form in which the fake records a class. The JavaStaticMethod values
// further down spell theirs with slashes.
constexpr const char* Notifications = "org.klondike.solitaire.LocalNotificationsAndroidHelper";
constexpr const char* Sharing = "org.klondike.solitaire.SharingAndroidHelper";
constexpr const char* Orientation = "org.klondike.solitaire.ScreenOrientationAndroidHelper";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeJava& java = FakeJava::Instance();
        java.Reset();
        java.classes = {
            {Notifications, {{"CreateChannel", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                {"ScheduleNotification", "(ILjava/lang/String;Ljava/lang/String;J)V"},
                                {"UnscheduleNotifications", "([I)V"}, {"SendTestNotification", "()V"}}},
            {Sharing, {{"OpenChooser", "(Ljava/lang/String;Ljava/lang/String;[B[Ljava/lang/String;)V"}}},
            {Orientation, {{"SetPermitted", "(ZZZZ)V"}}},
        };
    }

    // This is the same instance that SetUp fills, so a switch set through it, such as detached or
    // throwingMethod, acts on the wrappers at once.
    FakeJava& java = FakeJava::Instance();
    klondike::android::AndroidLocalNotifications notifications;
    klondike::android::AndroidShareSheet sheet;
};

struct AndroidSide {
    klondike::android::AndroidLocalNotifications notifications;
    klondike::android::AndroidShareSheet sheet;
};

// One row of the table: act makes the call, and the other fields say what the fake must have
// recorded. The arguments are compared as text: strings in quotes, arrays in brackets, and a byte
// array only as its length.
struct CallCase {
    std::string what;
    std::function<void(AndroidSide&)> act;
    std::string className;
    std::string method;
    std::string arguments;
};

// Each call the game makes reaches its Java method with its arguments in order and unchanged, and leaves
// no local reference behind (the game's thread never returns to Java, so a leak would pile up).
TEST_F(JavaBridgeTest, EachCallReachesItsJavaMethodWithItsArgumentsAndLeavesNoReferenceBehind)
{
    // The four bytes show up as bytes:4 in the expected text. The blank line in the message is why
    // that row's raw string runs over several source lines.
    klondike::ShareRequest request{"Share Via", "Won in 97 moves\n\nhttps://example.org/app", {0x89, 'P', 'N', 'G'},
        {"org.example.chat", "org.example.mail"}};
    const std::vector<CallCase> cases = {
        {"the channel", [](AndroidSide& t) { t.notifications.CreateChannel("Notifications", "Common notifications from app."); },
            Notifications, "CreateChannel", R"("Notifications", "Common notifications from app.")"},
        {"a notification, with a time past 2^31 ms",
            [](AndroidSide& t) { t.notifications.ScheduleNotification(12, "Пасьянс", "Zeit für ein Spiel", 1798761600000); },
            Notifications, "ScheduleNotification", R"(12, "Пасьянс", "Zeit für ein Spiel", 1798761600000)"},
        {"cancelling ids", [](AndroidSide& t) { t.notifications.UnscheduleNotifications({1, 2, 12}); },
            Notifications, "UnscheduleNotifications", "[1,2,12]"},
        {"cancelling none, as on the first start", [](AndroidSide& t) { t.notifications.UnscheduleNotifications({}); },
            Notifications, "UnscheduleNotifications", "[]"},
        {"the test notification", [](AndroidSide& t) { t.notifications.SendTestNotification(); },
            Notifications, "SendTestNotification", ""},
        {"a share with a picture", [request](AndroidSide& t) { t.sheet.OpenChooser(request); }, Sharing, "OpenChooser",
            R"("Share Via", "Won in 97 moves

https://example.org/app", bytes:4, ["org.example.chat","org.example.mail"])"},
        {"a share of the text alone", [](AndroidSide& t) { t.sheet.OpenChooser({"Share Via", "Hello", {}, {}}); },
            Sharing, "OpenChooser", R"("Share Via", "Hello", bytes:0, [])"},
        {"the rotation lock in landscape",
            [](AndroidSide&) { klondike::android::ApplyPermittedOrientations({false, false, true, true}); },
            Orientation, "SetPermitted", "false, false, true, true"},
    };
    AndroidSide android;
    for (const CallCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Only the calls are cleared between rows; local references are not, so one left by an
        // earlier row would still be seen here.
        java.calls.clear();
        row.act(android);
        // An ASSERT, because the checks below index calls[0], which must exist.
        ASSERT_EQ(java.calls.size(), 1u);
        EXPECT_EQ(java.calls[0].className, row.className);
        EXPECT_EQ(java.calls[0].method, row.method);
        EXPECT_EQ(java.calls[0].arguments, row.arguments);
        EXPECT_TRUE(java.liveLocals.empty()) << java.liveLocals.size() << " local references left";
    }
}

TEST_F(JavaBridgeTest, AClassIsLoadedOnceThroughTheActivitysClassLoaderAndKept)
{
    // Three calls must arrive while the class is loaded a single time, so the bridge has to keep
    // the class it found.
    for (int i = 0; i < 3; ++i)
        klondike::android::ApplyPermittedOrientations({});
    EXPECT_EQ(java.calls.size(), 3u);
    EXPECT_EQ(java.loads[Orientation], 1);
}

TEST_F(JavaBridgeTest, AMissingClassOrMethodIsLoggedAndTheGameGoesOn)
{
    constexpr klondike::android::JavaStaticMethod missingClass{"org/klondike/solitaire/NoSuchHelper", "Call", "()V"};
    // The class and the method name are both listed in SetUp, but with another signature, so it is
    // the method lookup that fails and not the class load.
    constexpr klondike::android::JavaStaticMethod missingMethod{"org/klondike/solitaire/SharingAndroidHelper",
        "OpenChooser", "(Ljava/lang/String;)V"};
    testing_support::LogCapture log;
    klondike::android::CallStaticVoid(missingClass, {});
    klondike::android::CallStaticVoid(missingMethod, {klondike::android::IntValue(0)});
    EXPECT_TRUE(java.calls.empty());
    EXPECT_TRUE(log.HasErrorContaining("org.klondike.solitaire.NoSuchHelper cannot be loaded"));
    EXPECT_TRUE(log.HasErrorContaining("no static method org/klondike/solitaire/SharingAndroidHelper.OpenChooser (Ljava/lang/String;)V"));
    EXPECT_EQ(java.pendingException, nullptr) << "a Java exception left pending breaks the next JNI call";
    EXPECT_TRUE(java.liveLocals.empty());

    // A valid call still gets through after the two failures, so neither of them leaves the bridge
    // blocked.
    notifications.SendTestNotification();
    EXPECT_EQ(java.calls.size(), 1u);
}

TEST_F(JavaBridgeTest, AnExceptionTheJavaSideThrowsIsClearedAndLogged)
{
    testing_support::LogCapture log;
    java.throwingMethod = "SendTestNotification";
    notifications.SendTestNotification();
    EXPECT_EQ(java.pendingException, nullptr);
    EXPECT_TRUE(log.HasErrorContaining("LocalNotificationsAndroidHelper.SendTestNotification threw an exception"));

    notifications.UnscheduleNotifications({3});
    // The call that threw was recorded too, so the cancelling call is the second entry, at index
    // 1.
    ASSERT_EQ(java.calls.size(), 2u);
    EXPECT_EQ(java.calls[1].arguments, "[3]");
}

TEST_F(JavaBridgeTest, WithoutAJniEnvironmentNothingIsCalledAndTheGameIsTold)
{
    testing_support::LogCapture log;
    // From here on the bridge gets no JNI environment. Two wrappers with different kinds of
    // argument are tried, and neither may reach Java.
    java.detached = true;
    notifications.ScheduleNotification(1, "Title", "Text", 0);
    sheet.OpenChooser({"Share Via", "Hello", {}, {}});
    EXPECT_TRUE(java.calls.empty());
    EXPECT_TRUE(log.HasErrorContaining("no JNI environment"));
}

} // namespace
