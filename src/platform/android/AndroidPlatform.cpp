// Android's choice of the platform interfaces. Notifications and the share sheet are the system's, through
// the app's Java classes. Ads and analytics stay the game's own (the house ads and the event log of the
// desktop build, which run unchanged on a phone): a build with an ad or analytics vendor's SDK would put
// its implementation of AdSdk and AnalyticsSdk here, and link the vendor's library in android/app.
#include "platform/android/AndroidLocalNotifications.h"
#include "platform/android/AndroidShareSheet.h"

namespace klondike {

std::unique_ptr<LocalNotificationsPlatform> CreatePlatformLocalNotifications(LocalNotificationsSettings)
{
    return std::make_unique<android::AndroidLocalNotifications>();
}

std::unique_ptr<ShareSheet> CreatePlatformShareSheet(ShareSheetSettings)
{
    return std::make_unique<android::AndroidShareSheet>();
}

} // namespace klondike
